#pragma once
// A label as screen readers see it with a name of its own and one relation to another widget.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

namespace vantrosel {

// A label that screen readers know by a name of its own and in one relation to another
// widget: a result labelled by its row's caption, a message labelling the box's button.
class RelatedLabelAccessible : public QAccessibleWidget {
 public:
  RelatedLabelAccessible(QWidget* label, QAccessible::Relation relation)
      : QAccessibleWidget(label, QAccessible::StaticText), relation_(relation) {}

  QString text(QAccessible::Text text) const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

 protected:
  virtual QString Name() const = 0;
  virtual QWidget* Related() const = 0;  // none: no relation

 private:
  QAccessible::Relation relation_;
};

}  // namespace vantrosel
