#pragma once
// What the desk tests measure on a shown window: the texts its boxes cut, whether an edit shows a
// text whole, the room an edit gives its text, the controls a box overlaps, and every text a
// window shows of its own.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

// The texts of root's controls that their boxes cut: a one-line label wider than its box, a
// wrapped caption with a line wider than its box or lines taller than it, a check box or push
// button narrower than its text needs.
inline QStringList CutTexts(QWidget *root)
{
    QStringList cut;
    for (QLabel *l : root->findChildren<QLabel *>()) {
        if (l->isHidden() || l->text().isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
            continue;
        const QRect box = l->contentsRect();
        if (!l->wordWrap()) {
            const QSize need = l->fontMetrics().size(0, l->text());
            if (need.width() > box.width() || need.height() > box.height() + 2)
                cut << QStringLiteral("%1 \"%2\" %3x%4 in %5x%6").arg(l->objectName(), l->text()).arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height());
        } else {
            const QRect need = l->fontMetrics().boundingRect(box, int(l->alignment()) | Qt::TextWordWrap, l->text());
            if (need.width() > box.width() || need.height() > box.height())
                cut << QStringLiteral("%1 \"%2\" wrapped %3x%4 in %5x%6").arg(l->objectName(), l->text()).arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height());
        }
    }
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (b->isHidden() || b->text().isEmpty())
            continue;
        if (b->sizeHint().width() > b->width())
            cut << QStringLiteral("%1 \"%2\" needs %3 in %4").arg(b->objectName(), b->text()).arg(b->sizeHint().width()).arg(b->width());
    }
    return cut;
}

// Whether edit shows text whole: with the text put in, the cursor at its end is as far from
// the cursor at its start as the text is wide (a text wider than the box scrolls instead).
inline bool EditShowsWhole(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
    edit->repaint();
    const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->setCursorPosition(int(text.size()));
    edit->repaint();
    const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->setCursorPosition(0);
    edit->repaint();
    return end - start >= QFontMetrics(edit->font()).horizontalAdvance(text) - 1
           && edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() == start; // back at the start: nothing scrolled away
}

// The room a line edit gives its text, as QLineEdit lays it out: its contents less the style's
// frame, its text margins and the two pixels it keeps on either side.
inline int TextRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    return contents.width() - 2 * 2;
}

// The controls beside box (in its parent) that its rectangle overlaps, the focus frames that
// surround a box aside; and whether the parent cuts it.
inline QStringList Overlaps(const QWidget *box)
{
    QStringList overlaps;
    const QWidget *parent = box->parentWidget();
    if (!parent->rect().contains(box->geometry()))
        overlaps << QStringLiteral("cut by %1").arg(parent->objectName());
    for (const QObject *o : parent->children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        if (!w || w == box || w->isHidden() || w->objectName().startsWith(QLatin1String("eff")) || w->geometry().contains(box->geometry()))
            continue;
        if (w->geometry().intersects(box->geometry()))
            overlaps << QStringLiteral("%1 \"%2\"").arg(w->objectName(), qobject_cast<const QLabel *>(w) ? qobject_cast<const QLabel *>(w)->text() : QString());
    }
    return overlaps;
}

// Every text a window shows of its own (labels, buttons, lists, headers, combo items), for
// finding the words Qt's dialogs leave in English.
inline QStringList ShownTexts(QWidget *root)
{
    QStringList texts;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            texts << l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texts << g->title();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model()) {
            QAbstractItemModel *m = v->model();
            for (int col = 0; col < m->columnCount(v->rootIndex()); ++col)
                texts << m->headerData(col, Qt::Horizontal).toString();
            for (int row = 0; row < std::min(m->rowCount(v->rootIndex()), 20); ++row)
                for (int col = 0; col < m->columnCount(v->rootIndex()); ++col)
                    texts << m->data(m->index(row, col, v->rootIndex())).toString();
        }
    }
    texts << root->windowTitle();
    texts.removeAll(QString());
    return texts;
}
