/*
 * Copies a picked customer or supplier record into the field names of the window that asked for
 * it: an editor's customer block, or the product card's three supplier fields. Each value is taken
 * as Record::text gives it.
 */
#include "warehouse/data/RegistryPicks.h"

#include "common/data/Text.h"

DocumentCustomer DocumentCustomerOf(const Record &c)
{
    const QString blank = QStringLiteral(" ");
    DocumentCustomer d;
    // Trim touches only the two ends of the joined line: an empty Ditta leaves no leading blank,
    // but an empty Cognome still leaves two blanks between Ditta and Nome.
    d.cliente = Trim(c.text(QStringLiteral("Ditta")) + blank + c.text(QStringLiteral("Cognome")) + blank
                     + c.text(QStringLiteral("Nome")));
    d.viaCliente = c.text(QStringLiteral("IndirizzoRes"));
    d.capCliente = c.text(QStringLiteral("CapRes"));
    d.cittaCliente = c.text(QStringLiteral("ComuneRes"));
    d.provCliente = c.text(QStringLiteral("ProvRes"));
    d.codFiscCliente = c.text(QStringLiteral("CodFisc"));
    d.ivaCliente = c.text(QStringLiteral("PartitaIva"));
    return d;
}

FieldTexts ProductSupplierOf(const Record &s)
{
    return {{QStringLiteral("Fornitore"), s.text(QStringLiteral("Ditta"))},
            {QStringLiteral("Recapiti"), s.text(QStringLiteral("Recapito"))},
            {QStringLiteral("Ordine"), s.text(QStringLiteral("Ordine"))}};
}
