/*
 * Defines the three card layouts as function-local statics built once on first use. Each layout is
 * a table of names and capacities, with an element count where a field repeats, such as File and
 * Desc. Each element takes its capacity plus one length byte, as FieldBytes reads it.
 */
#include "common/data/CardRecords.h"

const RecordLayout &CustomerLayout()
{
    // The customer capacities add up to 3113, and the 38 fields add one length byte each, 3151
    // bytes in all.
    static const RecordLayout layout{
        {"Cognome", 50},     {"Nome", 50},       {"Ditta", 50},        {"Sesso", 1},        {"Recapito", 50},
        {"IndirizzoRes", 50}, {"ProvRes", 2},    {"ComuneRes", 50},    {"CapRes", 5},       {"DataNasc", 30},
        {"ComuneNasc", 50},  {"ProvNasc", 2},    {"TelCasa", 30},      {"TelUff", 30},      {"TelCel", 30},
        {"Pec", 60},         {"Email", 50},      {"CodFisc", 16},      {"Carta", 30},       {"ScadeCarta", 30},
        {"PartitaIva", 11},  {"Iban", 27},       {"TipoPat", 30},      {"NumPat", 50},      {"EnteRil", 50},
        {"DataRil", 10},     {"DataSca", 10},    {"Conducente", 250},  {"Questioni", 250},  {"Note", 250},
        {"CodiceDest", 7},   {"Ricontatta", 2},  {"File", 250, 3},     {"Desc", 250, 3},
    };
    // The same object is returned on every call, so callers may keep the reference.
    return layout;
}

const RecordLayout &SupplierLayout()
{
    // Suppliers: 3613 capacity bytes plus 30 length bytes make 3643.
    static const RecordLayout layout{
        {"Ditta", 50},       {"Titolare", 120},  {"Recapito", 50},     {"IndirizzoRes", 50}, {"ProvRes", 2},
        {"ComuneRes", 50},   {"CapRes", 5},      {"Pagamento", 250},   {"TelCasa", 30},      {"TelUff", 30},
        {"TelCel", 30},      {"Fax", 30},        {"Email", 50},        {"CodFisc", 16},      {"Carta", 30},
        {"ScadeCarta", 30},  {"PartitaIva", 11}, {"Iban", 27},         {"Articoli", 250},    {"Offerte", 250},
        {"Ordine", 250},     {"Questioni", 250}, {"Note", 250},        {"Ricontatta", 2},    {"File", 250, 3},
        {"Desc", 250, 3},
    };
    return layout;
}

const RecordLayout &ProductLayout()
{
    // Products: 4842 capacity bytes plus 32 length bytes make 4874.
    static const RecordLayout layout{
        {"Codice", 30},      {"Tipologia", 250}, {"Marca", 250},       {"Modello", 250},     {"Accessori", 250},
        {"Descrizione", 250}, {"Fornitore", 250}, {"Recapiti", 50},    {"Data", 50},         {"Costo", 15},
        {"Valore", 15},      {"Documento", 250}, {"Ordine", 250},      {"Prezzo", 15},       {"PercIva", 2},
        {"Prezzo_con_Iva", 15}, {"Collocazione", 250}, {"Giacenza", 15}, {"Sottoscorta", 15}, {"Consumo", 30},
        {"Aderenza", 30},    {"Rumore", 30},     {"Onde", 30},         {"Note", 250},        {"File", 250, 3},
        {"Desc", 250, 3},    {"Cartella", 250},  {"CartellaDesc", 250},
    };
    return layout;
}
