#pragma once

#include <QStringList>

// Base statements that the filter panel hands to the lookup dialogs; the family lookup uses
// the text of Q_Familia itself.
namespace R14LookupQueries {

// Export qualifications (destinations) with their active flag, plus the row 0 "< Todos >".
QStringList Habilitacao();
// Orders of the packing list `romaneio`, or every order that has a packing list when it is 0.
// The number goes into the text, as the panel has always sent it; it is a number, never text
// typed by the user.
QStringList Pedido(double romaneio);
// Packing lists that carry quarters, newest first.
QStringList Romaneio();

} // namespace R14LookupQueries
