/*
 * Builds the help text of the pro-forma invoice editor from fixed Italian paragraphs. It reads no
 * settings, archive or editor state, so every call returns the same text, and any change to the
 * guide is made by editing the literals below. The sentences about numbering, quote import and
 * saved company data describe behaviour that lives in other code, and nothing links them to it, so
 * a change there can leave this text out of step.
 */
#include "invoice_editor/InvoiceGuide.h"

#include <QStringList>

// Each call builds a fresh list and joins it, so callers get their own string and never share
// state through it.
QString InvoiceGuideText()
{
    // The list order is the order on screen: what a pro-forma invoice is and where its data can
    // come from; logo, start number, VAT and rounding; the data kept between sessions; creating
    // and updating a record; importing a quote, stock items and transport data; numbering with the
    // year; the logo image size; the paid flag and the list of unpaid invoices; the combined
    // search and summaries; and the revenue statistics. The "starts from 1" sentence matches
    // ProposedDocumentNumber with a blank start and an empty archive: "1" plus 0 records gives 1.
    const QStringList paragraphs{
        QStringLiteral(
            "Questo ambiente di lavoro consente di compilare, archiviare e stampare, su carta oppure in formato PDF, le "
            "fatture proforma: documenti di cortesia che permettono al cliente di verificare importi e articoli prima "
            "che venga emessa la fattura elettronica fiscale. I dati del cliente possono essere importati "
            "dall'anagrafica clienti, gli articoli dal magazzino, e una fattura proforma può essere compilata a partire "
            "da un preventivo emesso in precedenza. Inviando prima una proforma si evita di dover emettere una nota di "
            "credito per correggere una fattura fiscale errata. La numerazione delle fatture proforma è indipendente da "
            "quella delle fatture fiscali."),
        QStringLiteral(
            "È possibile personalizzare il documento con il logo della propria Ditta e stabilire il numero da cui parte "
            "la numerazione automatica. Il totale e l'IVA vengono calcolati automaticamente in base all'aliquota "
            "indicata; per gli articoli esenti da IVA occorre spuntare la casella \"Es.\" della riga. Gli importi sono "
            "espressi in euro e possono avere fino a quattro cifre decimali, mentre i totali sono arrotondati al "
            "centesimo."),
        QStringLiteral(
            "I dati della Ditta emittente, le condizioni di pagamento, la banca d'appoggio, l'IBAN e l'aliquota IVA "
            "vengono salvati automaticamente alla chiusura di questa finestra e vengono riproposti alla successiva "
            "apertura, sia per le fatture proforma sia per i preventivi. Non è quindi necessario digitarli ogni volta: "
            "è sufficiente aggiornarli quando cambiano. Il pulsante con la gomma cancella in un solo passaggio i dati "
            "della Ditta emittente, lasciando invariati pagamento, banca, IBAN e aliquota IVA."),
        QStringLiteral(
            "Per inserire un nuovo documento fare clic su \"Nuovo\", compilare i campi e fare clic su \"Salva\". Il "
            "numero proposto tiene conto delle fatture proforma già presenti in archivio per l'anno scelto e parte da 1 "
            "quando l'archivio è vuoto; per partire da un numero più alto utilizzare il pulsante di impostazione della "
            "numerazione. Per modificare un documento già archiviato è sufficiente visualizzarlo, apportare le "
            "modifiche e fare clic su \"Salva\": la scheda viene aggiornata al suo posto nell'archivio."),
        QStringLiteral(
            "Il pulsante con la freccia obliqua consente di importare i dati da un preventivo: cliente, righe, totali, "
            "pagamento e dati del trasporto vengono copiati nella fattura proforma corrente. Il pulsante con la freccia "
            "verde posto alla destra di ciascuna riga importa un articolo dal magazzino, con o senza l'aggiornamento "
            "della giacenza. Il pulsante \"Altre informazioni\" apre la finestra dei dati del trasporto (destinazione "
            "della merce, vettore, aspetto esteriore dei beni, porto, causale del trasporto e numero dei colli), che "
            "vengono archiviati insieme al documento al successivo salvataggio."),
        QStringLiteral(
            "La numerazione può essere un semplice progressivo annuale oppure riportare anche l'anno solare di "
            "emissione dopo il numero progressivo (ad esempio 12/2025). Per il cliente e per la Ditta emittente è "
            "possibile indicare sia la partita IVA sia il codice fiscale. La fattura proforma stampata riporta in calce "
            "l'informativa sul trattamento dei dati personali e l'indicazione che il documento non ha valore fiscale."),
        QStringLiteral(
            "Il logo si carica tramite il collegamento \"Imposta logo Ditta\" posto in alto a destra nella schermata di "
            "apertura dell'area fatture proforma. Si può utilizzare un'immagine JPEG o bitmap di 297x184 pixel; le "
            "immagini più grandi vengono ridotte allo spazio disponibile mantenendone le proporzioni."),
        QStringLiteral(
            "Quando il cliente ha pagato spuntare la casella \"Saldata\" e salvare il documento. Un apposito pulsante "
            "mostra l'elenco delle fatture proforma non ancora saldate, dal quale è possibile richiamarle. Ogni "
            "articolo può inoltre riportare una percentuale di sconto, che viene applicata all'importo della riga."),
        QStringLiteral(
            "Il pulsante \"Trova\" permette di cercare le fatture proforma in archivio combinando contemporaneamente più "
            "criteri di ricerca: una data precisa, un cliente, i clienti di un determinato comune e così via. Dalla "
            "barra dei comandi è possibile visualizzare e stampare i riepiloghi mensili, trimestrali e annuali delle "
            "fatture proforma emesse."),
        QStringLiteral(
            "Le statistiche degli incassi mostrano e stampano, sotto forma di grafico a torta oppure di istogramma "
            "tridimensionale, gli incassi mensili ricavati dalle fatture proforma dell'anno scelto, al lordo dell'IVA e "
            "arrotondati all'euro. Le statistiche si aprono dalla schermata di scelta dell'anno dell'area fatture proforma "
            "e possono essere stampate sulla stampante predefinita; per ottenere dati corretti è importante che ogni "
            "fattura proforma incassata sia stata archiviata con i relativi importi."),
    };
    // The separator goes only between paragraphs, so the text has nine blank lines, none before
    // the first paragraph and none after the last. A paragraph added to the list gets its blank
    // line without further change.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}
