#pragma once

#include "TestApplication.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace reportengine::testing {

// A test that writes its output files into a private temporary folder, with the application
// that fonts and printers need.
class OutputFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        requireApplication();
        ASSERT_TRUE(m_dir.isValid());
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace reportengine::testing
