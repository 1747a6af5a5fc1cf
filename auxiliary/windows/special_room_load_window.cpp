/*
 * Window of the classes' load in special rooms: a grid with fixed leading columns and one column
 * per class, filled key by key, plus buttons to clear it and to open the PE dialog. The grid is
 * rebuilt wholly after a distribution and re-texted after each key or Clear. "Продолжить" is
 * rewired to Продолжить_с_вопросами, which lets the model ask its questions first and accepts the
 * window directly on success. The two load buttons follow Кнопки_нагрузки_доступны, not the
 * window's input switch, and both go off after a distribution.
 */
#include "auxiliary/windows/special_room_load_window.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "auxiliary/windows/pe_dialog_window.h"
#include "entry/windows/step_controls.h"
#include "shell/windows/exception_reporter.h"

namespace korvella {

using М = Модель_нагрузка_классов_в_спецпомещениях;

TФорма_нагрузка_классов_в_спецпомещениях::TФорма_нагрузка_классов_в_спецпомещениях(
    Среда& среда, QWidget* родитель)
    : Окно_шага(std::make_unique<М>(среда), родитель), среда_(среда) {
  кнопка_очистить_ = new QPushButton("Очистить", this);
  кнопка_очистить_->setObjectName("Кнопка_очистить");
  кнопка_физкультуры_ = new QPushButton("Распределить нагрузку классов в спортивных залах", this);
  кнопка_физкультуры_->setObjectName("Кнопка_распределить_нагрузку_в_спортзалах");
  Ряд_кнопок()->insertWidget(0, кнопка_очистить_);
  Ряд_кнопок()->insertWidget(1, кнопка_физкультуры_);
  connect(кнопка_очистить_, &QPushButton::clicked, this, Обработчик([this] {
            // Unlike the part-timer windows, the texts are rewritten whatever Очистить does.
            модель().Очистить();
            Обновить_ячейки();
          }));
  connect(кнопка_физкультуры_, &QPushButton::clicked, this, Обработчик([this] {
            Завершить_правку(таблица_);
            // Only a successful distribution rebuilds the grid and disables the buttons.
            if (диалог_->Показать_модально()) После_распределения_физкультуры();
          }));
  // "Продолжить" asks the PE questions before the step's own checks.
  disconnect(Кнопка_продолжить(), &QPushButton::clicked, this, nullptr);
  connect(Кнопка_продолжить(), &QPushButton::clicked, this,
          Обработчик([this] { Продолжить_с_вопросами(); }));
}

TФорма_нагрузка_классов_в_спецпомещениях::~TФорма_нагрузка_классов_в_спецпомещениях() = default;

void TФорма_нагрузка_классов_в_спецпомещениях::Построить_элементы(QWidget* область) {
  auto* столбец = new QVBoxLayout(область);
  таблица_ = new QTableWidget(область);
  таблица_->setObjectName(М::kТаблица);
  таблица_->verticalHeader()->hide();
  таблица_->verticalHeader()->setDefaultSectionSize(22);
  таблица_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  таблица_->horizontalHeader()->setHighlightSections(false);
  // No in-place editor: keys reach the model through Клавиши_таблицы instead.
  таблица_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  таблица_->setItemDelegate(new Рисование_ячеек(
      таблица_,
      [this](int строка, int с, bool текущая) { return модель().Цвет(строка + 1, с, текущая); }, 2,
      2));
  new Клавиши_таблицы(таблица_, [this](int строка, int с, char32_t к, bool заменить) {
    // Keys on fixed columns are reported as not handled; on class columns a key Клавиша_допустима
    // rejects is still reported as handled, so it is swallowed.
    if (с < М::kФиксированных_столбцов || !М::Клавиша_допустима(к))
      return с >= М::kФиксированных_столбцов;
    bool принята;
    // In replace mode a character becomes the cell's whole text; Backspace, and every key outside
    // replace mode, goes to Нажать_клавишу.
    if (заменить && к != U'\b') {
      принята = модель().Изменить_ячейку(строка + 1, с, std::string(1, static_cast<char>(к)));
    } else {
      принята = модель().Нажать_клавишу(строка + 1, с, к);
    }
    // The cells are rewritten whether or not the key was accepted.
    Обновить_ячейки();
    // The model has seen Enter; the window then takes it as "Продолжить".
    return принята && к != U'\r';
  });
  столбец->addWidget(таблица_, 1);
  Подключить_буфер_обмена(таблица_, 1, 0);
  диалог_ = new TФорма_нагрузка_классов_по_физре(среда_, модель(), this);
  resize(1000, 260);
}

void TФорма_нагрузка_классов_в_спецпомещениях::Загрузить_из_модели() {
  Показать_таблицу();
  // Starts on the first class cell of the first row, only when such a cell exists.
  if (таблица_->rowCount() > 0 && таблица_->columnCount() > М::kФиксированных_столбцов)
    таблица_->setCurrentCell(0, М::kФиксированных_столбцов);
}

void TФорма_нагрузка_классов_в_спецпомещениях::Показать_таблицу() {
  const auto& м = модель();
  таблица_->setColumnCount(м.Столбцов());
  // One row fewer, because the model's heading row becomes the header.
  таблица_->setRowCount(м.Строк() - 1);
  QStringList заголовки;
  for (int с = 0; с < м.Столбцов(); ++с) {
    заголовки << QString::fromStdString(м.Ячейка(0, с));
    таблица_->setColumnWidth(с, с < М::kФиксированных_столбцов ? М::kШирины_фиксированных[с]
                                                               : М::kШирина_столбца_класса);
  }
  таблица_->setHorizontalHeaderLabels(заголовки);
  for (int r = 1; r < м.Строк(); ++r)
    for (int с = 0; с < м.Столбцов(); ++с)
      таблица_->setItem(r - 1, с, Ячейка_только_для_чтения(м.Ячейка(r, с)));
}

void TФорма_нагрузка_классов_в_спецпомещениях::Обновить_ячейки() {
  const auto& м = модель();
  for (int r = 1; r < м.Строк(); ++r)
    for (int с = 0; с < м.Столбцов(); ++с)
      if (auto* ячейка = таблица_->item(r - 1, с))
        ячейка->setText(QString::fromStdString(м.Ячейка(r, с)));
  таблица_->viewport()->update();
}

void TФорма_нагрузка_классов_в_спецпомещениях::Разрешить_ввод(bool можно) {
  (void)можно;
  // The argument is ignored: both buttons follow only the model's flag.
  кнопка_очистить_->setEnabled(модель().Кнопки_нагрузки_доступны());
  кнопка_физкультуры_->setEnabled(модель().Кнопки_нагрузки_доступны());
}

QWidget* TФорма_нагрузка_классов_в_спецпомещениях::Начальный_фокус() { return таблица_; }

void TФорма_нагрузка_классов_в_спецпомещениях::Выбрать_ячейку(QWidget* элемент, int строка,
                                                              int столбец) {
  // Callers give a model row; subtracting one skips the heading row.
  Окно_шага::Выбрать_ячейку(элемент, строка - 1, столбец);
}

void TФорма_нагрузка_классов_в_спецпомещениях::Продолжить_с_вопросами() {
  if (модель().Продолжить_с_вопросами()) {
    // On success the window is accepted straight away.
    QDialog::accept();
    return;
  }
  // A refusal from the questions takes precedence over the last refusal; when neither exists,
  // nothing is shown.
  const auto& отказ =
      модель().Отказ_по_вопросу() ? модель().Отказ_по_вопросу() : модель().Последний_отказ();
  if (отказ) Показать_отказ(*отказ);
}

void TФорма_нагрузка_классов_в_спецпомещениях::После_распределения_физкультуры() {
  // Rebuilt from the model, headings and widths included, rather than only re-texted.
  Показать_таблицу();
  // Both buttons go off here; Разрешить_ввод sets them again from Кнопки_нагрузки_доступны.
  кнопка_очистить_->setEnabled(false);
  кнопка_физкультуры_->setEnabled(false);
  таблица_->setFocus(Qt::OtherFocusReason);
  // Back to the first class cell, when the grid has a row.
  if (таблица_->rowCount() > 0) таблица_->setCurrentCell(0, М::kФиксированных_столбцов);
}

}  // namespace korvella
