/*
 * Turns a cell's code or state into its fill colour, text colour, text visibility and current-cell
 * strip, for the class, teacher, room and time grids. С_отметкой_переноса then lays a hand-move
 * mark over a look that one of those functions produced.
 */
#include "views/cell_style.h"

namespace korvella {

Рисунок_ячейки Рисунок_ячейки_классов(int код, bool текущая) {
  // Grey is used for the main code and for any code not listed below.
  std::uint32_t фон = 0xC6C6C6;
  switch (код) {
    case kКод_санитарного:
      фон = 0xE22727;
      break;
    case kКод_потока:
      фон = 0x8BAEE6;
      break;
    case kКод_разделения:
      фон = 0xFFBD3E;
      break;
    case kКод_спецпомещения:
      фон = 0x9ABB26;
      break;
    case kКод_совместителя:
      фон = 0xCB64FE;
      break;
    default:
      break;
  }
  // Only the sanitary code hides the text. The strip follows the current flag.
  return {фон, 0x000000, код != kКод_санитарного, текущая};
}

Рисунок_ячейки Рисунок_ячейки_преподавателей(int код, bool текущая) {
  const std::uint32_t фон = код == kКод_занятого_преподавателя ? 0x508114 : 0xF3B0CF;
  return {фон, 0xFFFFFF, true, текущая};
}

Рисунок_ячейки Рисунок_ячейки_кабинетов(bool занята, bool текущая) {
  return {занята ? 0xC30011u : 0xB3CD99u, 0xFFFFFF, true, текущая};
}

Рисунок_ячейки Рисунок_ячейки_времени(int состояние, bool текущая) {
  // The current row is blue whatever its state, and the time grid never draws the strip.
  if (текущая) return {0x0000FF, 0xFFFFFF, true, false};
  switch (состояние) {
    case 0:
      return {0x008000, 0xFFFFFF, true, false};
    case 1:
      return {0xEC9400, 0xFFFFFF, true, false};
    case 2:
      return {0xC30011, 0xFFFFFF, true, false};
    // This covers -1 and any other unlisted state: white with black text.
    default:
      return {0xFFFFFF, 0x000000, true, false};
  }
}

Рисунок_ячейки С_отметкой_переноса(Рисунок_ячейки р, Отметка_переноса отметка) {
  switch (отметка) {
    case Отметка_переноса::Нет:
      break;
    case Отметка_переноса::Выбран:
      р.рамка = true;
      break;
    case Отметка_переноса::Можно:
    case Отметка_переноса::Цепью:
      // Both marks replace the fill and force black text so it reads on the lighter fills. Выбран
      // keeps the colours and only adds the frame.
      р.фон = отметка == Отметка_переноса::Можно ? kФон_часа_для_переноса : kФон_часа_для_цепи;
      р.цвет_текста = 0x000000;
      break;
  }
  return р;
}

}  // namespace korvella
