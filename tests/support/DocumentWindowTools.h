#pragma once
// Window test tools of the quote and invoice output tests: an editor stand-in with the real
// control names, and what a preview window's action showed.
#include "common/Forms.h"
#include "report/ReportOutput.h"
#include "support/DocumentTestTools.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QWidget>

// An editor window reduced to the controls a test puts into it, each named like the real one.
class EditorStandIn : public QWidget
{
public:
    QLineEdit *edit(const char *name, const QString &text, QWidget *parent = nullptr)
    {
        auto *e = new QLineEdit(text, parent ? parent : this);
        e->setObjectName(QLatin1String(name));
        return e;
    }
    QLabel *label(const char *name, const QString &text)
    {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->hide();
        return l;
    }
    QCheckBox *check(const char *name, bool checked)
    {
        auto *c = new QCheckBox(this);
        c->setObjectName(QLatin1String(name));
        c->setChecked(checked);
        return c;
    }
    void set(const char *name, const QString &text) { findChild<QLineEdit *>(QLatin1String(name))->setText(text); }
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
