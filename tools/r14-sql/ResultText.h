#pragma once

#include <QString>

namespace dbaccess {
class DataSet;
}

// The rows of a dataset as tab-separated text: a header line of column names, then one line
// per row. Null is \N; dates are "YYYY-MM-DD HH:MM:SS"; numbers as Oracle prints them; a tab,
// line end or backslash inside a value is written \t, \n, \r or \\ so each row stays one line.
QString resultText(dbaccess::DataSet& dataSet);
