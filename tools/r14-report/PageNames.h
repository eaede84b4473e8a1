#pragma once

#include <QString>
#include <map>

// The names of a report's page images: PATH with "-1", "-2", ... before its extension
// ("mapa.png" gives "mapa-1.png", "mapa" gives "mapa-1").
class PageNames {
public:
    explicit PageNames(const QString& path);

    // The name of page `number`, counted from 1.
    QString page(int number) const;
    // What the folder holds under a page's name, whatever its kind, by page number; a name
    // that only looks like one ("mapa-01.png", "mapa-0.png") is not a page's.
    std::map<int, QString> existing() const;

private:
    QString m_folder;
    QString m_base;
    QString m_extension; // with its dot; empty when the name has none
};
