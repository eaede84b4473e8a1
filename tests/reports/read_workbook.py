#!/usr/bin/env python3
# Reads a workbook as a spreadsheet program other than its writer sees it, and prints it as
# JSON: the sheets in order and, for each, its frozen panes, autofilter, column widths and
# every cell with its type, number format and boldness.
import datetime
import json
import sys

import openpyxl


def cell(c):
    value = c.value
    if value is None:
        return None
    if isinstance(value, bool):
        kind = "bool"
    elif isinstance(value, (int, float)):
        kind = "number"
    elif isinstance(value, datetime.datetime):
        kind, value = "datetime", value.isoformat()
    elif isinstance(value, datetime.time):
        kind, value = "time", value.isoformat()
    elif isinstance(value, datetime.date):
        kind, value = "date", value.isoformat()
    else:
        kind = "text"
    return {"type": kind, "value": value, "format": c.number_format, "bold": bool(c.font.b)}


book = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": book.sheetnames}
for sheet in book.worksheets:
    out[sheet.title] = {
        "freeze": sheet.freeze_panes,
        "autofilter": sheet.auto_filter.ref,
        "widths": {k: d.width for k, d in sheet.column_dimensions.items()},
        "rows": [[cell(c) for c in row] for row in sheet.iter_rows()],
    }
json.dump(out, sys.stdout, ensure_ascii=False)
