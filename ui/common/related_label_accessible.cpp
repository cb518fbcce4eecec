/*
 * Gives a label the name and the one relation its subclass supplies, leaving other texts and
 * relations to QAccessibleWidget.
 */
#include "ui/common/related_label_accessible.h"

namespace vantrosel {

QString RelatedLabelAccessible::text(QAccessible::Text text) const {
  if (text == QAccessible::Name) return Name();
  return QAccessibleWidget::text(text);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> RelatedLabelAccessible::relations(
    QAccessible::Relation match) const {
  auto found = QAccessibleWidget::relations(match);
  // match is a mask: a query without this relation's bit gets the base's list unchanged.
  if ((match & relation_) != 0) {
    if (QWidget* other = Related()) {
      // May be null; then no pair is added.
      if (QAccessibleInterface* related = QAccessible::queryAccessibleInterface(other)) {
        found.append({related, relation_});
      }
    }
  }
  return found;
}

}  // namespace vantrosel
