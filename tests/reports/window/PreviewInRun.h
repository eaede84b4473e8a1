#pragma once

#include "forms/U_Preview7.h"
#include "reportengine/viewer/PageViewer.h"
#include "reportengine/viewer/PreviewGeneration.h"

#include <QDialog>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// The preview a run opened, shown to the test by the modal hook: its page count once the pages
// are all made (a minute at most).
inline int previewPages(QDialog& shown) {
    auto& preview = static_cast<TCF_Preview7&>(shown);
    auto* making = preview.ppViewer1->findChild<reportengine::PreviewGeneration*>();
    EXPECT_NE(making, nullptr);
    if (!making)
        return 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !making->isRunning(); }, 60000));
    return preview.ppViewer1->pageCount();
}

// The preview's print button, as the user clicks it, and the print job waited for (a minute at
// most); the print dialog is the test's to answer.
inline void printFromThePreview(QDialog& shown) {
    auto& preview = static_cast<TCF_Preview7&>(shown);
    preview.B_Imprime->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preview.isPrinting(); }, 60000))
        << "the print never ended";
}
