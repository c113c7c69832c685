#pragma once
// The transport data dialog of the invoice editor: the transport dialog laid out for pro-forma
// invoices.
#include "documents/TransportDialog.h"

class TfrmDatiFattura : public TTransportDialog
{
    Q_OBJECT
public:
    explicit TfrmDatiFattura(QWidget *owner);

private:
    TEdit *addField(QWidget *panel, const char *name, const QString &caption, int x, int y, int maxLength);
};
