#pragma once

// Refuses with UsageError a company that is not in the ERP's company table of the open
// session; the session would otherwise keep its default company and print that one's sheet
// under the code asked for.
void refuseUnknownCompany(double codigo_empresa);
