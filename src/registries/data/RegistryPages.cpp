/*
 * Describes the printable customer and supplier card pages as fixed tables of captions and
 * templates, where {Field} marks a card field. CardPageFrom turns a title, a table and the card's
 * texts into the page.
 */
#include "registries/data/RegistryPages.h"

#include "common/data/Text.h"

CardPageData CustomerCardPage(const CardFieldText &fieldText)
{
    // Static, so the table is built only once. std::array accepts at most CardPageRowCount
    // entries, and 24 are given. Five rows join two fields. With ComuneRes "Bra" and ProvRes
    // empty, the row reads "Bra " with its trailing blank kept.
    static const std::array<CardPageRowDesign, CardPageRowCount> rows{{
        {"Cognome e nome:", "{Cognome} {Nome}"},
        {"Data di nascita:", "{DataNasc}"},
        {"Comune di nascita:", "{ComuneNasc} {ProvNasc}"},
        {"Codice Destinatario:", "{CodiceDest}"},
        {"Telefono preferenziale:", "{Recapito}"},
        {"Indirizzo di residenza:", "{IndirizzoRes}"},
        {"Comune di residenza:", "{ComuneRes} {ProvRes}"},
        {"Denominazione Ditta:", "{Ditta}"},
        {"Tel. casa:", "{TelCasa}"},
        {"Tel. ufficio:", "{TelUff}"},
        {"Tel. cellulare:", "{TelCel}"},
        {"Indirizzo PEC:", "{Pec}"},
        {"E-mail:", "{Email}"},
        {"Codice fiscale:", "{CodFisc}"},
        {"Partita IVA:", "{PartitaIva}"},
        {"Carta di credito:", "N. {Carta}  -  Scadenza: {ScadeCarta}"},
        {"IBAN:", "{Iban}"},
        {"Tipo documento:", "{TipoPat}"},
        {"Numero documento:", "{NumPat}"},
        {"Ente di rilascio:", "{EnteRil}"},
        {"Data di rilascio:", "{DataRil}  -  Scadenza: {DataSca}"},
        {"Prodotti e servizi:", "{Conducente}"},
        {"Questioni in sospeso:", "{Questioni}"},
        {"Note:", "{Note}"},
    }};
    return CardPageFrom(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), rows, fieldText);
}

CardPageData SupplierCardPage(const CardFieldText &fieldText)
{
    // Each of the supplier card's 23 edits and its Ricontatta box has exactly one row, filling all
    // 24. The order differs from the card: Città comes before Provincia, and Partita IVA before
    // the card number.
    static const std::array<CardPageRowDesign, CardPageRowCount> rows{{
        {"Denominazione Ditta:", "{Ditta}"},
        {"Titolare o responsabile:", "{Titolare}"},
        {"Recapito preferenziale:", "{Recapito}"},
        {"Indirizzo:", "{IndirizzoRes}"},
        {"Città:", "{ComuneRes}"},
        {"Provincia:", "{ProvRes}"},
        {"CAP:", "{CapRes}"},
        {"Modalità pagamento:", "{Pagamento}"},
        {"Tel. casa:", "{TelCasa}"},
        {"Tel. ufficio:", "{TelUff}"},
        {"Tel. cellulare:", "{TelCel}"},
        {"Fax:", "{Fax}"},
        {"E-mail:", "{Email}"},
        {"Codice fiscale:", "{CodFisc}"},
        {"Partita IVA:", "{PartitaIva}"},
        {"Carta di credito n.", "{Carta}"},
        {"Scadenza carta di credito:", "{ScadeCarta}"},
        {"IBAN:", "{Iban}"},
        {"Articoli forniti:", "{Articoli}"},
        {"Offerte e sconti:", "{Offerte}"},
        {"Modalità di ordine merce:", "{Ordine}"},
        {"Questioni in sospeso:", "{Questioni}"},
        {"Da ricontattare:", "{Ricontatta}"},
        {"Note:", "{Note}"},
    }};
    return CardPageFrom(QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"), rows, fieldText);
}
