/*
 * Clamps a requested top-left point so a box of the given size stays inside the available area of
 * the form's screen, or of the primary screen if the form has none.
 */
#include "views/windows/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace korvella {

QPoint Место_на_экране(const QWidget* форма, QPoint где, QSize размер) {
  const QScreen* экран = форма->screen() ? форма->screen() : QGuiApplication::primaryScreen();
  // With no screen at all, the point is returned unchanged.
  if (!экран) return где;
  const QRect поле = экран->availableGeometry();
  // The std::max keeps each clamp range valid when the box is wider or taller than the area; it
  // then sits at the left or top edge.
  return {std::clamp(где.x(), поле.left(), std::max(поле.left(), поле.right() - размер.width())),
          std::clamp(где.y(), поле.top(), std::max(поле.top(), поле.bottom() - размер.height()))};
}

}  // namespace korvella
