/*
 * Builds the Italian help topics shown by the guide windows, one free function per topic, each
 * returning a GuideTopic made of a title and a body. Each body is a fixed list of paragraph
 * literals joined by GuideParagraphs, so every topic's text is rebuilt on each call and no state
 * is kept between calls. Two helpers in anonymous namespaces produce the shared bodies of the
 * export topics. ExportText fills in the archive and file name for clients, suppliers and
 * warehouse, and DocumentExportText fills in the document kind for the yearly quotes and pro-forma
 * invoices. The start topic is the only one that takes a value from elsewhere, the page constant
 * from Links.h.
 */
#include "shared_dialogs/data/GuideTexts.h"

#include "shared_dialogs/data/Links.h"

#include <QStringList>

// Joins the paragraphs with a pair of CR LF sequences, so a blank line separates each paragraph
// from the next in list order; no separator is added before the first paragraph or after the last.
// For example, {"Uno", "Due", "Tre"} gives "Uno\r\n\r\nDue\r\n\r\nTre": three paragraphs and two
// separators of four characters each. A single paragraph comes back unchanged, and an empty list
// gives an empty string. Every topic body in this file passes through here, so changing the
// separator changes the spacing of every guide text at once.
QString GuideParagraphs(const QStringList &paragraphs) { return paragraphs.join(QStringLiteral("\r\n\r\n")); }

namespace {

// Body shared by the three single-archive export topics. `what` names the archive in the first
// paragraph, and `file` is the spreadsheet name quoted in the second. The last two paragraphs are
// the same for every caller. Internal linkage keeps it out of other translation units.
QString ExportText(const QString &what, const QString &file)
{
    // Each arg call is applied to its own paragraph literal before the join, so each of the two
    // "%1" placeholders receives only its own argument. Calling arg once on the joined text would
    // replace every "%1" with the same value, so `what` would also land where the file name
    // belongs.
    return GuideParagraphs({
        QStringLiteral("Questa finestra trasferisce l'intero %1 in un foglio di calcolo, che può essere aperto con Microsoft "
                       "Excel o con qualsiasi altro programma in grado di leggere i file .xls.")
            .arg(what),
        QStringLiteral("Premere il pulsante di esportazione: il programma legge tutte le schede dell'archivio, le elenca nella "
                       "tabella e scrive il file \"%1\" nella cartella di installazione del programma. Un'esportazione "
                       "precedente con lo stesso nome viene sostituita.")
            .arg(file),
        QStringLiteral("Al termine il programma chiede se aprire subito il file: rispondendo Sì il foglio di calcolo viene "
                       "aperto con il programma predefinito del computer. Se si desidera conservare un'esportazione, copiare "
                       "il file in un'altra cartella o rinominarlo prima di esportare di nuovo."),
        QStringLiteral("Il foglio contiene una riga per ogni scheda e una colonna per ogni dato; gli importi mantengono la "
                       "virgola decimale. Le modifiche fatte nel foglio di calcolo non tornano nell'archivio del programma."),
    });
}

} // namespace

// Start topic: a general tour of every area reachable from the main menu, as twelve paragraphs in
// menu order. The order of the literals in the list is the order of the paragraphs on screen. The
// body uses no helper beyond GuideParagraphs.
GuideTopic GuideAvvio()
{
    // The closing paragraph is the only one with a placeholder: its arg call fills "%1" with
    // MakerWebPage from Links.h, so the page shown in the guide follows that constant. None of the
    // other literals contains a "%" sign, so their text reaches the join untouched. Editing a
    // paragraph to add a "%" followed by a digit would turn it into a placeholder only if arg is
    // also called on it.
    return {QStringLiteral("Uno sguardo a Velmora."),
            GuideParagraphs({
                QStringLiteral("Velmora è il programma per la piccola azienda che desidera tenere in ordine clienti, fornitori e "
                               "magazzino e preparare in pochi minuti preventivi e fatture proforma da stampare, salvare in PDF o "
                               "esportare in un foglio di calcolo. Dal menu principale si accede a ogni ambiente facendo clic "
                               "sul disegno o sulla scritta che lo rappresenta; chiudendo un ambiente si torna sempre qui."),
                QStringLiteral("Anagrafica clienti: ogni scheda raccoglie ragione sociale, nome e cognome, indirizzi, recapiti, "
                               "codice fiscale, partita IVA, dati bancari e note. Con Nuovo si prepara una scheda vuota, con Salva "
                               "la si inserisce in archivio o si registrano le modifiche, con Duplica si parte da una scheda già "
                               "salvata per crearne una simile. Le frecce scorrono l'archivio e Trova cerca un cliente per nome, "
                               "città o altri dati. A ogni scheda si possono allegare fino a tre documenti, e i pulsanti di "
                               "controllo verificano codice fiscale, partita IVA, numero di carta di credito e IBAN."),
                QStringLiteral("Archivio fornitori: funziona come l'anagrafica clienti e conserva i dati di chi fornisce merci e "
                               "servizi, con i referenti, i recapiti e gli allegati. Il fornitore può essere richiamato dalla "
                               "scheda di un prodotto del magazzino."),
                QStringLiteral("Magazzino prodotti: ogni scheda descrive un bene o un servizio con codice, descrizione, "
                               "tipologia, marca e modello, prezzo di acquisto e di vendita, aliquota IVA, giacenza, scorta "
                               "minima e valore. Il pulsante della giacenza carica o scarica le quantità; l'elenco dei prodotti "
                               "sottoscorta mostra gli articoli da riordinare. Un prodotto si importa in una riga di preventivo o "
                               "di fattura, scegliendo se scaricare o no la quantità dal magazzino."),
                QStringLiteral("Inventario: indicando una tipologia, oppure nessuna per avere tutto il magazzino, si ottiene "
                               "l'elenco dei prodotti con quantità e valore e i totali complessivi, pronto per la stampa."),
                QStringLiteral("Preventivi: si sceglie l'anno e si apre l'archivio dei preventivi di quell'anno. Nuovo propone il "
                               "numero successivo e la data di oggi; si scelgono il cliente e fino a trenta righe di articoli, "
                               "scritte a mano o importate dal magazzino, e Calcola ricava imponibile, IVA, esenzioni e totale. "
                               "Il blocco della Ditta emittente viene ricordato da un documento all'altro. Un preventivo ancora "
                               "in attesa di risposta si contrassegna come sospeso e compare nell'elenco dei sospesi."),
                QStringLiteral("Fatture proforma: funzionano come i preventivi, con un archivio per ogni anno. La numerazione può "
                               "partire da un numero a scelta e riportare l'anno solare dopo il numero progressivo; la casella "
                               "Saldata indica le fatture già incassate e l'elenco delle non saldate aiuta nei solleciti. Un "
                               "preventivo accettato si importa nella fattura senza doverlo riscrivere."),
                QStringLiteral("Logo della Ditta: dai menu dei preventivi e delle fatture, con il collegamento \"Imposta logo "
                               "Ditta\", si sceglie l'immagine JPEG o Bitmap stampata in testa a ogni documento, oppure si "
                               "torna al logo predefinito o si lascia lo spazio bianco."),
                QStringLiteral("Statistiche: dal menu delle fatture proforma si apre il grafico degli incassi mese per mese di un "
                               "anno; dall'editor delle fatture si ottengono i riepiloghi mensili, trimestrali e annuali."),
                QStringLiteral("Esportazione: ogni archivio (clienti, fornitori, magazzino, preventivi e fatture) può essere "
                               "trasferito in un foglio di calcolo da aprire con Microsoft Excel o programmi simili."),
                QStringLiteral("Password di accesso: il programma si apre solo con la password. Al primo utilizzo la password è "
                               "\"vetrinaolmosud\"; si consiglia di cambiarla subito con il pulsante \"Cambia password\" della "
                               "finestra di accesso. Maiuscole e minuscole non fanno differenza e gli spazi prima e dopo non "
                               "contano."),
                QStringLiteral("Tutti i dati sono conservati nella cartella di installazione del programma. Installando il "
                               "programma su una chiavetta USB o su un disco esterno si possono portare con sé archivi e "
                               "impostazioni e lavorare su qualsiasi computer; ricordarsi di copiare spesso la cartella per "
                               "avere sempre una copia di sicurezza. Per informazioni: %1.")
                    .arg(MakerWebPage),
            })};
}

// Topic for the yearly quote archive. It has eight fixed paragraphs, covering opening a year, new
// and saved quotes, numbering, logo, rows and totals, the issuer block, pending quotes, notes and
// output. No value is substituted, so the returned text is the same on every call.
GuideTopic GuidePreventivi()
{
    // The title literal comes first and the joined paragraphs second, matching the two-value brace
    // initialisation used by every topic function here. Swapping them would put the long text
    // where the title goes.
    return {QStringLiteral("Applicazione Emissione Preventivi."),
            GuideParagraphs({
                QStringLiteral("I preventivi sono conservati in un archivio per ogni anno solare. Nel menu dei preventivi scrivere "
                               "l'anno con quattro cifre (viene proposto l'anno in corso) e premere Apri: se l'archivio di "
                               "quell'anno non esiste ancora viene creato vuoto al primo utilizzo."),
                QStringLiteral("Nuovo pulisce la finestra e propone il numero successivo e la data di oggi. Indicare il cliente, "
                               "scrivendolo a mano o scegliendolo dall'anagrafica con il pulsante di importazione, e compilare le "
                               "righe; Salva inserisce il preventivo in archivio. Per modificare un preventivo già salvato "
                               "richiamarlo con le frecce o con Trova, apportare le modifiche e premere di nuovo Salva."),
                QStringLiteral("La numerazione parte dal numero indicato nelle impostazioni di numerazione e prosegue contando i "
                               "preventivi già presenti nell'archivio dell'anno. I dati del veicolo o della merce trasportata si "
                               "indicano con il pulsante Altre informazioni."),
                QStringLiteral("Il logo stampato in testa al preventivo si imposta con il collegamento \"Imposta logo Ditta\" del "
                               "menu o con il pulsante del logo."),
                QStringLiteral("Ogni riga contiene quantità, codice, descrizione, prezzo unitario e sconto; la casella Es. indica "
                               "un articolo esente IVA. Premere Calcola per ottenere gli importi delle righe, l'imponibile, "
                               "l'IVA con l'aliquota indicata, il totale esente e il totale del preventivo."),
                QStringLiteral("Il blocco della Ditta emittente, con pagamento, banca, IBAN e aliquota IVA, viene ricordato alla "
                               "chiusura e riproposto al documento successivo; il pulsante di cancellazione lo svuota."),
                QStringLiteral("La casella Sospeso contrassegna i preventivi in attesa di risposta: il pulsante Sospesi li elenca "
                               "tutti. Trova cerca un preventivo per numero, data o cliente."),
                QStringLiteral("Le note scritte nell'apposito riquadro vengono stampate a piè di pagina. Il preventivo sullo "
                               "schermo si può stampare, vedere in anteprima o salvare in PDF, e l'intero archivio dell'anno si "
                               "esporta in un foglio di calcolo."),
            })};
}

// Topic for the yearly pro-forma invoice archive, in seven fixed paragraphs. It runs parallel to
// GuidePreventivi but adds the statistics button, optional year suffix on numbers, the paid box
// and the import of an accepted quote. The numbering example is literal text, not a value read
// from any setting.
GuideTopic GuideFatture()
{
    // Built like the quote topic: a fixed title followed by GuideParagraphs over constant
    // literals, with no arg calls, so nothing here varies between calls.
    return {QStringLiteral("Applicazione Emissione Fatture Proforma."),
            GuideParagraphs({
                QStringLiteral("Le fatture proforma sono conservate in un archivio per ogni anno solare. Nel menu delle fatture "
                               "scrivere l'anno con quattro cifre e premere Apri; il secondo pulsante Apri mostra invece i "
                               "grafici statistici degli incassi mensili. Il logo stampato in testa alla fattura si imposta con il "
                               "collegamento \"Imposta logo Ditta\"."),
                QStringLiteral("Ogni riga contiene quantità, codice, descrizione, prezzo unitario e sconto; la casella Es. indica "
                               "un articolo esente IVA. Calcola ricava gli importi delle righe, l'imponibile, l'IVA, il totale "
                               "esente e il totale della fattura."),
                QStringLiteral("Il blocco della Ditta emittente, con pagamento, banca, IBAN e aliquota IVA, viene ricordato alla "
                               "chiusura e riproposto alla fattura successiva."),
                QStringLiteral("Nuovo pulisce la finestra e propone il numero successivo e la data di oggi; Salva inserisce la "
                               "fattura in archivio oppure registra le modifiche della fattura richiamata con le frecce o con "
                               "Trova. Un preventivo accettato si importa con l'apposito pulsante: i suoi dati riempiono la "
                               "fattura, che si completa e si salva come le altre."),
                QStringLiteral("Nelle impostazioni di numerazione si sceglie il numero da cui partire e se riportare l'anno solare "
                               "dopo il numero progressivo (per esempio 8/2024)."),
                QStringLiteral("La casella Saldata indica le fatture già incassate; il pulsante delle non saldate elenca quelle "
                               "ancora da incassare. Trova cerca una fattura per numero, data o cliente."),
                QStringLiteral("I pulsanti dei riepiloghi mostrano il fatturato dell'anno mese per mese, per trimestre e per "
                               "l'intero anno; il grafico statistico disegna gli incassi mensili. La fattura sullo schermo si "
                               "può stampare, vedere in anteprima o salvare in PDF, e l'archivio dell'anno si esporta in un "
                               "foglio di calcolo."),
            })};
}

// Topic for the stock inventory window, in five paragraphs. They cover filtering by product
// category or leaving the box empty for the whole warehouse, the columns and totals of the list,
// the find button and printing.
GuideTopic GuideInventario()
{
    // All five literals are constant, and the quoted category examples are plain text inside the
    // paragraph.
    return {QStringLiteral("Applicazione Inventario Merce."),
            GuideParagraphs({
                QStringLiteral("L'inventario elenca i prodotti del magazzino con la quantità in giacenza e il valore, e ne calcola "
                               "i totali."),
                QStringLiteral("Scrivere nella casella una tipologia di articoli, la stessa indicata nel campo Tipologia delle "
                               "schede di magazzino, e premere Visualizza per avere l'inventario dei soli prodotti di quella "
                               "tipologia. Lasciando la casella vuota si ottiene l'inventario di tutti gli articoli."),
                QStringLiteral("Nell'elenco ogni riga riporta codice, marca e modello, costo, giacenza e valore del prodotto; "
                               "sotto l'elenco compaiono il valore totale della merce elencata e il numero di articoli. Il "
                               "pulsante Trova cerca una parola nelle righe dell'elenco."),
                QStringLiteral("Per assegnare un prodotto a una tipologia aprire la sua scheda in Magazzino e compilare il campo "
                               "Tipologia: conviene usare sempre le stesse parole, per esempio \"Ricambi\" o \"Accessori\"."),
                QStringLiteral("Il pulsante Stampa inventario stampa l'elenco con il valore totale in fondo."),
            })};
}

// Topic for the client register, in five paragraphs: the fields of a card, new, save, duplicate
// and browse, find and the recall list, attachments with check and mail buttons, then print and
// export. The body is returned exactly as joined.
GuideTopic GuideClienti()
{
    // Fixed title plus joined constant paragraphs; the check buttons described here correspond to
    // the identifier checks declared in Checks.h, but this function only returns text about them.
    return {QStringLiteral("Applicazione Anagrafica Clienti."),
            GuideParagraphs({
                QStringLiteral("L'anagrafica raccoglie una scheda per ogni cliente: ragione sociale, cognome e nome, indirizzo di "
                               "residenza e di domicilio, telefoni, e-mail, codice fiscale, partita IVA, dati di pagamento e "
                               "note."),
                QStringLiteral("Nuovo prepara una scheda vuota; Salva la inserisce in archivio oppure registra le modifiche della "
                               "scheda sullo schermo. Duplica parte da una scheda già salvata per crearne un'altra simile. Le "
                               "frecce scorrono l'archivio dalla prima all'ultima scheda."),
                QStringLiteral("Trova cerca un cliente e lo mostra nella scheda; l'elenco dei clienti da ricontattare riporta "
                               "quelli contrassegnati con l'apposita casella."),
                QStringLiteral("A ogni scheda si possono allegare fino a tre documenti, ciascuno con una descrizione. I pulsanti "
                               "di controllo verificano codice fiscale, partita IVA, numero di carta di credito e IBAN, e il "
                               "pulsante della posta apre un nuovo messaggio per l'indirizzo e-mail del cliente."),
                QStringLiteral("La scheda si può stampare, vedere in anteprima o salvare in PDF, e l'intera anagrafica si esporta "
                               "in un foglio di calcolo."),
            })};
}

// Topic for the supplier archive, in nine paragraphs. It adds to the client topic the link with
// warehouse cards, the rule that a name is needed to save, duplicating a card per article
// category, the recall list, partial-text search and attachments.
GuideTopic GuideFornitori()
{
    // No placeholders and no helper beyond GuideParagraphs, so the nine literals are joined in
    // list order with a blank line between each pair.
    return {QStringLiteral("Applicazione Archivio Fornitori."),
            GuideParagraphs({
                QStringLiteral("L'archivio raccoglie una scheda per ogni fornitore dell'attività. Serve a compilare più in "
                               "fretta le schede del magazzino, che importano dal fornitore scelto la denominazione, il "
                               "recapito preferenziale e la modalità di ordine della merce, ed è insieme una rubrica con "
                               "telefoni, e-mail e i pulsanti di controllo dei dati fiscali e bancari."),
                QStringLiteral("Oltre a denominazione, titolare o responsabile, indirizzo, telefoni, fax ed e-mail, la scheda "
                               "conserva la modalità di pagamento, gli articoli forniti, le offerte e gli sconti, la modalità di "
                               "ordine della merce, le questioni in sospeso, il codice fiscale, la partita IVA, la carta di "
                               "credito con la sua scadenza, l'IBAN e le note."),
                QStringLiteral("Nuovo prepara una scheda vuota; Salva la inserisce in archivio oppure registra le modifiche della "
                               "scheda sullo schermo. Per salvare è necessario indicare la denominazione della Ditta. Le frecce "
                               "scorrono l'archivio dalla prima all'ultima scheda."),
                QStringLiteral("Duplica parte da una scheda già salvata per crearne un'altra simile: è utile per tenere una "
                               "scheda per ogni categoria di articoli dello stesso fornitore. Salva la inserisce poi come nuova "
                               "scheda."),
                QStringLiteral("La casella Da ricontattare annota che il fornitore va richiamato per questioni in sospeso; il "
                               "pulsante Ricontatta elenca tutti i fornitori contrassegnati."),
                QStringLiteral("Trova cerca i fornitori con uno o più criteri, indicando anche soltanto una parte del testo: per "
                               "esempio la tipologia degli articoli forniti, una questione in sospeso o una parola annotata "
                               "nelle note. Il fornitore scelto nell'elenco compare sulla scheda."),
                QStringLiteral("Con il pulsante Allegati si possono unire a ogni scheda fino a tre file, ciascuno con una descrizione, "
                               "per esempio il contratto di fornitura."),
                QStringLiteral("I pulsanti di controllo verificano codice fiscale, partita IVA, numero di carta di credito e "
                               "IBAN; il pulsante della posta apre un nuovo messaggio per l'indirizzo e-mail del fornitore."),
                QStringLiteral("La scheda si può stampare, vedere in anteprima o salvare in PDF, e l'intero archivio si esporta "
                               "in un foglio di calcolo di Microsoft Excel."),
            })};
}

// Topic for the warehouse cards, in nine paragraphs. They describe importing warehouse rows into
// quotes and invoices, the required article code, browsing and search, categories, stock changes
// and low-stock warnings, supplier import, the price calculations, attachments and the web search
// button.
GuideTopic GuideMagazzino()
{
    // Fixed title and nine constant paragraphs. The arithmetic the text describes (price with VAT,
    // price without VAT, value as cost times stock) is only described here, not computed.
    return {QStringLiteral("Applicazione Magazzino Prodotti."),
            GuideParagraphs({
                QStringLiteral("Ogni scheda descrive un bene o un servizio dell'attività. Le schede del magazzino sono la fonte "
                               "delle righe dei preventivi e delle fatture proforma: dalla riga di un documento si importano il "
                               "codice, la descrizione e il prezzo di un articolo, scegliendo se scaricarne la quantità dalla "
                               "giacenza."),
                QStringLiteral("Nuovo prepara una scheda vuota; Salva la inserisce in archivio oppure registra le modifiche della "
                               "scheda sullo schermo. Per salvare è necessario indicare il codice articolo, che può ripetersi su "
                               "più schede. Duplica parte da una scheda già salvata per crearne un'altra simile, senza i file "
                               "allegati; Salva la inserisce poi come nuova scheda."),
                QStringLiteral("Le frecce scorrono l'archivio dalla prima all'ultima scheda. Trova cerca i prodotti con uno o più "
                               "criteri: basta indicare una parte del testo cercato, anche soltanto poche lettere, e il prodotto "
                               "scelto nell'elenco compare sulla scheda."),
                QStringLiteral("Il campo Tipologia raccoglie gli articoli per categoria: l'inventario della merce si può limitare "
                               "agli articoli di una sola tipologia."),
                QStringLiteral("La giacenza si aggiorna con i pulsanti + e -, che aggiungono o sottraggono una quantità; la nuova "
                               "giacenza entra in archivio al successivo salvataggio della scheda. Nel campo Avviso sottoscorta si "
                               "indica il numero di pezzi che fa scattare l'avviso: il pulsante Sottoscorta elenca i materiali in "
                               "esaurimento, cioè i prodotti la cui giacenza è scesa a quel numero o al di sotto."),
                QStringLiteral("Il pulsante accanto al recapito preferenziale importa dall'archivio dei fornitori la "
                               "denominazione, il recapito e la modalità di ordine della merce del fornitore scelto. Altre "
                               "informazioni registra altezza, larghezza, lunghezza e scadenza del prodotto; anche questi dati "
                               "entrano in archivio quando si preme Salva."),
                QStringLiteral("Calcola ricava il prezzo con IVA dal prezzo e dall'aliquota IVA; Scorpora ricava il prezzo dal "
                               "prezzo con IVA e dall'aliquota; Calcola valore moltiplica il costo per la giacenza. Al salvataggio "
                               "il prezzo con IVA e il valore della merce vengono sempre ricalcolati."),
                QStringLiteral("A ogni scheda si possono allegare fino a tre file, ciascuno con una descrizione. La scheda si "
                               "stampa o si salva in PDF, e l'intero magazzino si esporta in un foglio di calcolo di Microsoft "
                               "Excel."),
                QStringLiteral("Il pulsante Web cerca su Internet, tramite Google, informazioni sul prodotto a partire dalla marca "
                               "e dal modello; la marca deve essere indicata. Il campo Note accoglie qualsiasi annotazione "
                               "sull'articolo."),
            })};
}

// Export topic for the client archive. The title is fixed, and the body is ExportText with the
// archive phrase and "Clienti.xls", so the first two paragraphs carry those values and the last
// two are shared.
GuideTopic GuideExpClienti()
{
    return {QStringLiteral("Esportazione archivio clienti in Microsoft Excel."),
            ExportText(QStringLiteral("archivio dei clienti"), QStringLiteral("Clienti.xls"))};
}

// Export topic for the supplier archive: same body shape as GuideExpClienti, with the supplier
// phrase and "Fornitori.xls" as the two substitutions.
GuideTopic GuideExpFornitori()
{
    return {QStringLiteral("Esportazione archivio fornitori in Microsoft Excel."),
            ExportText(QStringLiteral("archivio dei fornitori"), QStringLiteral("Fornitori.xls"))};
}

// Export topic for the warehouse archive. ExportText receives the longer phrase for goods and
// services and "Magazzino.xls"; the file name appears only in the second paragraph.
GuideTopic GuideExpMagazzino()
{
    return {QStringLiteral("Esportazione archivio beni e servizi in Microsoft Excel."),
            ExportText(QStringLiteral("archivio dei beni e servizi del magazzino"), QStringLiteral("Magazzino.xls"))};
}

namespace {

// The export of a year's documents: "tutti i preventivi emessi", "tutte le fatture proforma emesse".
QString DocumentExportText(const QString &documents)
{
    // Three paragraphs in which only the first has a placeholder; `documents` fills its "%1"
    // before the join, so the wording must already agree in gender and number with the surrounding
    // Italian ("tutti ... emessi" or "tutte ... emesse"). Like ExportText it has internal linkage,
    // and in this file it is called only by the quote and invoice export topics.
    return GuideParagraphs({
        QStringLiteral("Il pulsante Esporta archivio consente di esportare %1 in un anno solare in un foglio di lavoro di "
                       "Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato "
                       "XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).")
            .arg(documents),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. "
                       "Questa operazione crea in tempo reale un file in formato .XLS contenente le schede in archivio, che "
                       "potrà essere aperto immediatamente rispondendo affermativamente al messaggio di domanda che appare."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi."),
    });
}

} // namespace

// Export topic for the yearly quote archive. It passes the masculine plural phrase to
// DocumentExportText, which places it in the first paragraph; the other two paragraphs are shared
// with the invoice export topic.
GuideTopic GuideExpPreventivi()
{
    return {QStringLiteral("Esportazione archivio preventivi in Microsoft Excel."),
            DocumentExportText(QStringLiteral("tutti i preventivi emessi"))};
}

// Export topic for the yearly invoice archive: the same body as GuideExpPreventivi, filled with
// the feminine plural phrase for pro-forma invoices.
GuideTopic GuideExpFatture()
{
    return {QStringLiteral("Esportazione archivio fatture proforma in Microsoft Excel."),
            DocumentExportText(QStringLiteral("tutte le fatture proforma emesse"))};
}

// Topic for the invoice summaries opened from the invoice editor, in four paragraphs. They cover
// the monthly, quarterly and yearly buttons and the choice of a month or quarter, repeated finds
// that step to the next matching invoice, and printing the summary shown.
GuideTopic GuideRiepiloghi()
{
    // Constant title and four constant paragraphs joined in order; nothing is substituted and no
    // shared helper is used, unlike the export topics.
    return {QStringLiteral("Riepiloghi fatture proforma emesse."),
            GuideParagraphs({
                QStringLiteral("Velmora consente di ottenere i riepiloghi mensili, trimestrali e annuali delle fatture proforma "
                               "emesse utilizzando i pulsanti contraddistinti, rispettivamente, dalle lettere M, T e A."),
                QStringLiteral("Dopo aver premuto il pulsante relativo alla tipologia di riepilogo prescelta, bisogna selezionare un "
                               "mese o un trimestre all'interno dell'archivio annuale aperto dall'utente. Ovviamente, se si vuole "
                               "ottenere il riepilogo di tutte le fatture proforma emesse nell'anno solare non bisognerà effettuare "
                               "nessuna selezione. A questo punto, facendo clic sul pulsante Visualizza, si ottiene l'elenco "
                               "completo di tutti i documenti emessi nell'intervallo di tempo selezionato con in calce il totale "
                               "dell'imponibile, dell'imposta, delle operazioni esenti da IVA e della somma incassata o spesa al "
                               "lordo dell'IVA."),
                QStringLiteral("Per rintracciare una certa fattura proforma nell'elenco del riepilogo si può utilizzare la funzione "
                               "di ricerca presente in cima alla schermata di lavoro. A tal fine, si può, ad esempio, indicare il "
                               "nome del cliente e premere il pulsante Trova. Così facendo, la prima fattura proforma in elenco "
                               "riferita al cliente indicato apparirà selezionata nella parte visibile dell'elenco. Per spostarsi "
                               "sulla fattura proforma successiva intestata allo stesso cliente, basterà fare nuovamente clic sul "
                               "pulsante Trova."),
                QStringLiteral("Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo visualizzato in quel "
                               "momento."),
            })};
}

// Topic for the yearly income charts, in four paragraphs. They cover the twelve monthly bars,
// switching to the pie chart and back, choosing the year before opening, and printing the chart
// with its monthly figures.
GuideTopic GuideStatistiche()
{
    // Fixed title and four literal paragraphs; as in every topic here, the returned strings are
    // built fresh on each call and carry no data from the invoice archive.
    return {QStringLiteral("Grafici statistici incassi mensili."),
            GuideParagraphs({
                QStringLiteral("L'applicazione Statistiche fatturato consente di visualizzare e stampare grafici statistici sulle "
                               "entrate mensili in base alle fatture proforma emesse nell'anno solare selezionato. L'utente può "
                               "scegliere se visualizzare i dati sotto forma di grafico a torta oppure di grafico a barre "
                               "tridimensionali. Il grafico mostra le entrate al lordo dell'IVA relative a ciascun mese dell'anno "
                               "arrotondando i totali all'euro."),
                QStringLiteral("La prima operazione da eseguire per visualizzare i grafici statistici è quella di indicare l'anno "
                               "solare di interesse. A questo punto, facendo clic sul pulsante Apri, si avrà accesso ad una nuova "
                               "finestra in cui compare il grafico statistico degli incassi."),
                QStringLiteral("Il grafico che appare è costituito da dodici barre tridimensionali, ognuna corrispondente a un mese "
                               "dell'anno solare. Più la barra è alta, più le entrate sono maggiori. L'utente ha la possibilità di "
                               "visualizzare le stesse statistiche sotto forma di grafico a torta facendo clic sull'apposito "
                               "pulsante posizionato in basso. Per tornare a visualizzare il grafico a barre, basta premere il "
                               "pulsante corrispondente."),
                QStringLiteral("Il pulsante Stampa grafico consente di ottenere su carta il grafico visualizzato in quel momento "
                               "unitamente ai dati relativi alle entrate mensili."),
            })};
}
