#pragma once
// The document record (TSchedaDocumento): one layout for quotes and pro-forma invoices, 4886
// bytes, 246 stored text fields, the 30 item rows stored as seven arrays of 30. The documents
// of one year and one kind lie in one year archive (".pre" quotes, ".fat" invoices).
#include "common/data/Record.h"
#include "common/data/RecordFile.h"

#include <QString>
#include <optional>

inline constexpr int DocumentRecordSize = 4886;
inline constexpr int DocumentFieldCount = 246;
inline constexpr int DocumentRowCount = 30;

// The layout of TSchedaDocumento; array elements are named stem + two digits ("Quant07").
const RecordLayout &DocumentLayout();

// The stems of the seven row arrays, and the names of the 36 single fields in record order
// (every field of the layout that no row array holds).
const QStringList &DocumentRowStems(); // Quant Codice Desc Prezzo PercSconto Importo Es
const QStringList &DocumentSingleFields();

// "Quant" and 7 give "Quant07".
QString RowFieldName(const QString &stem, int row);

// The customer block of a document, as the customer search hands it to an editor.
struct DocumentCustomer
{
    QString cliente; // the name line
    QString viaCliente;
    QString capCliente;
    QString cittaCliente;
    QString provCliente;
    QString codFiscCliente;
    QString ivaCliente;
};

// The six transport texts of a document (Veicolo ... Targa), as the transport dialogs edit them:
// destination, carrier, appearance of the goods, carriage, reason of the transport, packages.
struct DocumentTransport
{
    QString veicolo;
    QString marca;
    QString colore;
    QString immatricolazione;
    QString alimentazione;
    QString targa;
};
// The six texts, each trimmed.
DocumentTransport TrimmedTransport(const DocumentTransport &t);

enum class DocumentKind { Quote, Invoice };

// ".pre" for quotes, ".fat" for pro-forma invoices.
QString YearArchiveExtension(DocumentKind kind);
// ProgramFolder + the trimmed four-digit year + the extension.
QString YearArchivePath(const QString &year, DocumentKind kind);
// The year typed in a year box: the box must hold exactly four characters and, trimmed, a
// year of digits only. Gives the trimmed year, or nothing when it is refused.
std::optional<QString> AcceptedYear(const QString &boxText);

// The year archive a window works on, as its opener hands it: the kind, the full path and the
// year, both trimmed (empty while no year is open). A window of one kind reads only an archive
// of that kind: pathOf gives the path for that kind, the empty text for the other.
struct YearArchive
{
    DocumentKind kind = DocumentKind::Quote;
    QString path;
    QString year;

    QString pathOf(DocumentKind windowKind) const { return windowKind == kind ? path : QString(); }
};
// Opens for reading and writing (creating it empty when missing) the archive whose path is
// given, trimmed.
RecordFile OpenYearArchive(const QString &path);
// Records in the archive (opened for reading only and closed again; a missing archive is
// created empty).
int YearArchiveCount(const QString &path);
