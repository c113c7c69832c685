#pragma once
// Window test tools of the quote and invoice output tests: an editor stand-in with the real
// control names, and what a preview window's action showed.
#include "common/FieldTable.h"
#include "common/Forms.h"
#include "report/ReportOutput.h"
#include "support/DocumentTestTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QWidget>

// An editor window reduced to the controls a test puts into it, each named like the real one
// and entered in its field table under the field it shows (the name without its three-letter
// prefix: txtNumFatt shows NumFatt, memTarga Targa, chkSaldata Saldata).
class EditorStandIn : public QWidget, public FieldTableWindow
{
public:
    const FieldControls &fieldTable() const override { return m_fields; }

    QLineEdit *edit(const char *name, const QString &text, QWidget *parent = nullptr)
    {
        auto *e = new QLineEdit(text, parent ? parent : this);
        return add(name, e);
    }
    QLabel *label(const char *name, const QString &text)
    {
        auto *l = new QLabel(text, this);
        l->hide();
        return add(name, l);
    }
    QCheckBox *check(const char *name, bool checked)
    {
        auto *c = new QCheckBox(this);
        c->setChecked(checked);
        return add(name, c);
    }
    // An editable combo box (the province boxes) showing text.
    QComboBox *combo(const char *name, const QStringList &items, const QString &text)
    {
        auto *c = new QComboBox(this);
        c->setEditable(true);
        c->addItems(items);
        c->setEditText(text);
        return add(name, c);
    }
    void set(const char *name, const QString &text) { findChild<QLineEdit *>(QLatin1String(name))->setText(text); }

private:
    template <class Control> Control *add(const char *name, Control *control)
    {
        control->setObjectName(QLatin1String(name));
        m_fields.emplace_back(QString::fromLatin1(name).mid(3), control);
        return control;
    }
    FieldControls m_fields;
};

// What a preview window's action showed: the modal preview's pages and title (the preview is
// closed at once; pages stays -1 when no preview came up).
struct PreviewSeen
{
    int pages = -1;
    QString title;
};
inline PreviewSeen PressPreview(QPushButton *action)
{
    PreviewSeen seen;
    SetModalHook([&seen](QDialog *d) {
        auto *p = qobject_cast<ReportPreviewDialog *>(d);
        if (!p)
            return;
        d->show();
        p->previewWidget()->updatePreview();
        seen.pages = p->previewWidget()->pageCount();
        seen.title = d->windowTitle();
        p->btnChiudi->click();
    });
    action->click();
    SetModalHook(nullptr);
    return seen;
}
