#pragma once
// Placeholder of the window until its own unit is built: it shows, carries the state its
// callers write and returns to the main menu.
#include "common/Forms.h"

#include <QLabel>
#include <QPushButton>

class TfrmFatture : public TMainForm
{
    Q_OBJECT
public:
    explicit TfrmFatture(QWidget *parent = nullptr);
    void FormClose() override;

    QLabel *lblFile = nullptr;      // the year archive's path, written by the year menu
    QLabel *lblAnno = nullptr;      // the year
    QLabel *lblPosizione = nullptr; // record number of the document on screen
    QLabel *memVeicolo = nullptr, *memMarca = nullptr, *memColore = nullptr;
    QLabel *memImmatricolazione = nullptr, *memAlimentazione = nullptr, *memTarga = nullptr;
    QPushButton *cmdEsci = nullptr;
};

extern TfrmFatture *frmFatture;
