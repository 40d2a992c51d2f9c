/*
 * Makes a left-button release anywhere on a checkable, enabled row flip its tick, through an item
 * delegate that sees the event before the standard handling does.
 */
#include "CheckList_u.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

class TWholeLineTick : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  bool editorEvent(QEvent* Event, QAbstractItemModel* Model, const QStyleOptionViewItem& Option,
                   const QModelIndex& Index) override {
    if (Event->type() == QEvent::MouseButtonRelease && IsTickable(Index)) {
      const auto* Mouse = static_cast<QMouseEvent*>(Event);
      if (Mouse->button() == Qt::LeftButton && Option.rect.contains(Mouse->position().toPoint())) {
        const bool Ticked = Index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        // Returning here keeps the base class from toggling again when the click lands on the box
        // itself. A partially checked row becomes checked.
        return Model->setData(Index, Ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
      }
    }
    return QStyledItemDelegate::editorEvent(Event, Model, Option, Index);
  }

private:
  static bool IsTickable(const QModelIndex& Index) {
    return Index.flags().testFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
  }
};

} // namespace

void TickWholeLines(QListWidget* List) {
  // The view does not own its delegate, so the list is made its parent and deletes it.
  List->setItemDelegate(new TWholeLineTick(List));
}
