#include "views/print_layout.h"

#include <algorithm>
#include <numeric>

#include "core/text_codec.h"

namespace korvella {
namespace {

constexpr double kПоле_строки_мм = 0.8;  // above and below a cell's text
constexpr double kПромежуток_мм = 4;     // between tables on one page
constexpr double kПод_заголовком_мм = 1.5;
constexpr double kПрибавка_заголовка = 3;  // a table's caption is this many points larger

double Строка_мм(double размер) { return размер * kВысота_строки * kМиллиметров_в_пункте; }
double Символ_мм(double размер) { return размер * kШирина_символа * kМиллиметров_в_пункте; }

double Низ_страницы_мм() { return Строка_мм(kРазмер_номера_страницы) + 2; }

// The longest word of a text, in characters.
std::size_t Самое_длинное_слово(std::string_view текст) {
  std::size_t наибольшее = 0, текущее = 0;
  for (char32_t с : Из_UTF8(текст)) {
    текущее = с == U' ' ? 0 : текущее + 1;
    наибольшее = std::max(наибольшее, текущее);
  }
  return наибольшее;
}

// Column widths at a text size: the longest word of each first, the rest by weight.
// `слова_вмещаются` says whether the longest words fit the page side by side.
std::vector<double> Ширины_столбцов(const Таблица_печати& т, double ширина_мм, double размер,
                                    bool& слова_вмещаются) {
  const std::size_t n = т.шапка.size();
  std::vector<double> ширины(n, 0);
  for (std::size_t c = 0; c < n; ++c) {
    double слово = Самое_длинное_слово(т.шапка[c]) * Символ_мм(размер * kЖирный);
    for (const auto& строка : т.строки)
      if (c < строка.size())
        слово = std::max(слово, Самое_длинное_слово(строка[c]) * Символ_мм(размер));
    ширины[c] = слово + 2 * kПоле_ячейки_мм;
  }
  std::vector<double> веса = т.веса;
  веса.resize(n, 0);
  // Columns of one weight stay alike (the days of a week): each as wide as the widest.
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t d = 0; d < n; ++d)
      if (веса[c] > 0 && веса[d] == веса[c]) ширины[c] = std::max(ширины[c], ширины[d]);
  const double занято = std::accumulate(ширины.begin(), ширины.end(), 0.0);
  слова_вмещаются = занято <= ширина_мм;
  if (занято >= ширина_мм) {
    // Words wider than the page: each column keeps its share, the painter shrinks.
    for (double& ш : ширины) ш *= ширина_мм / занято;
    return ширины;
  }
  double всего = std::accumulate(веса.begin(), веса.end(), 0.0);
  if (всего <= 0) {
    std::fill(веса.begin(), веса.end(), 1.0);
    всего = static_cast<double>(n);
  }
  for (std::size_t c = 0; c < n; ++c) ширины[c] += (ширина_мм - занято) * веса[c] / всего;
  return ширины;
}

double Высота_ряда(const std::vector<std::string>& ряд, const std::vector<double>& ширины,
                   double размер, double модель) {
  int строк = 1;
  for (std::size_t c = 0; c < ряд.size() && c < ширины.size(); ++c)
    строк = std::max(строк, Строк_текста(ряд[c], ширины[c] - 2 * kПоле_ячейки_мм, модель));
  return строк * Строка_мм(размер) + 2 * kПоле_строки_мм;
}

// A table measured at one text size.
struct Мера_таблицы {
  double размер = 0;
  bool слова_вмещаются = true;
  std::vector<double> ширины;
  double заголовок = 0;
  double шапка = 0;
  std::vector<double> строки;
  double Высота() const {
    return заголовок + шапка + std::accumulate(строки.begin(), строки.end(), 0.0);
  }
};

Мера_таблицы Измерить(const Таблица_печати& т, double ширина_мм, double размер) {
  Мера_таблицы м;
  м.размер = размер;
  м.ширины = Ширины_столбцов(т, ширина_мм, размер, м.слова_вмещаются);
  if (!т.заголовок.empty()) {
    const double к = размер + kПрибавка_заголовка;
    м.заголовок =
        Строк_текста(т.заголовок, ширина_мм, к * kЖирный) * Строка_мм(к) + kПод_заголовком_мм;
  }
  м.шапка = Высота_ряда(т.шапка, м.ширины, размер, размер * kЖирный);
  for (const auto& ряд : т.строки) м.строки.push_back(Высота_ряда(ряд, м.ширины, размер, размер));
  return м;
}

class Раскладчик {
 public:
  Раскладчик(const Документ_печати& д, Размер_листа лист)
      : д_(д), лист_(лист), высота_(лист.высота_мм - Верх_таблиц_мм() - Низ_страницы_мм()) {
    Новая_страница();
  }

  // A page to itself, at the largest size that fits, rows stretched to the page.
  // A size at which the longest words fit their columns comes first; then one
  // at which only the height fits (the painter sets those words smaller).
  void Одна_на_странице(int i) {
    const Таблица_печати& т = д_.таблицы[i];
    for (bool слова_тоже : {true, false})
      for (double размер = 12; размер >= 7; размер -= 0.5) {
        Мера_таблицы м = Измерить(т, лист_.ширина_мм, размер);
        if (м.Высота() > высота_ || (слова_тоже && !м.слова_вмещаются)) continue;
        Новая_страница();
        if (т.растягивать && !м.строки.empty()) {
          const double прибавка = (высота_ - м.Высота()) / static_cast<double>(м.строки.size());
          for (double& h : м.строки) h += прибавка;
        }
        Положить(i, м, 0, static_cast<int>(м.строки.size()), false);
        Новая_страница();
        return;
      }
    Новая_страница();
    По_страницам(i, Измерить_мельче(т, 9));
    Новая_страница();
  }

  void Среди_других(int i) {
    const Мера_таблицы м = Измерить_мельче(д_.таблицы[i], 8);
    const double отступ = страницы_.back().куски.empty() ? 0 : kПромежуток_мм;
    if (м.Высота() <= высота_) {
      if (у_ + отступ + м.Высота() > высота_) {
        Новая_страница();
      } else {
        у_ += отступ;
      }
      Положить(i, м, 0, static_cast<int>(м.строки.size()), false);
      return;
    }
    у_ += отступ;
    По_страницам(i, м);
  }

  std::vector<Страница_печати> Итог() {
    if (страницы_.size() > 1 && страницы_.back().куски.empty()) страницы_.pop_back();
    const std::string всего = std::to_string(страницы_.size());
    for (std::size_t k = 0; k < страницы_.size(); ++k)
      страницы_[k].номер = "Страница " + std::to_string(k + 1) + " из " + всего;
    return std::move(страницы_);
  }

 private:
  // At `размер`, or smaller (down to 6 points) until the longest words fit.
  Мера_таблицы Измерить_мельче(const Таблица_печати& т, double размер) const {
    Мера_таблицы м = Измерить(т, лист_.ширина_мм, размер);
    while (!м.слова_вмещаются && размер > 6) м = Измерить(т, лист_.ширина_мм, размер -= 0.5);
    return м;
  }

  void Новая_страница() {
    if (!страницы_.empty() && страницы_.back().куски.empty()) return;
    страницы_.push_back({.заголовок = Заголовок_листа(д_)});
    у_ = 0;
  }

  void Положить(int i, const Мера_таблицы& м, int первая, int строк, bool продолжение) {
    Кусок_таблицы к;
    к.таблица = i;
    к.первая_строка = первая;
    к.строк = строк;
    к.продолжение = продолжение;
    к.верх_мм = Верх_таблиц_мм() + у_;
    к.размер = м.размер;
    к.высота_заголовка_мм = продолжение ? 0 : м.заголовок;
    к.высота_шапки_мм = м.шапка;
    к.высоты_строк_мм.assign(м.строки.begin() + первая, м.строки.begin() + первая + строк);
    к.ширины_столбцов_мм = м.ширины;
    у_ += к.Высота();
    страницы_.back().куски.push_back(std::move(к));
  }

  // As many rows a page as fit, the header row on every page.
  void По_страницам(int i, const Мера_таблицы& м) {
    const int всего = static_cast<int>(м.строки.size());
    int первая = 0;
    do {
      const bool продолжение = первая > 0;
      double занято = (продолжение ? 0 : м.заголовок) + м.шапка;
      int строк = 0;
      while (первая + строк < всего && у_ + занято + м.строки[первая + строк] <= высота_)
        занято += м.строки[первая + строк++];
      if (строк == 0 && первая < всего && !страницы_.back().куски.empty()) {
        Новая_страница();
        continue;
      }
      // A row taller than a whole page still goes somewhere: the painter shrinks it.
      if (строк == 0 && первая < всего) строк = 1;
      Положить(i, м, первая, строк, продолжение);
      первая += строк;
      if (первая < всего) Новая_страница();
    } while (первая < всего);
  }

  const Документ_печати& д_;
  Размер_листа лист_;
  double высота_;  // for the tables, below the title and above the page number
  double у_ = 0;   // the next table's top below the title
  std::vector<Страница_печати> страницы_;
};

}  // namespace

std::string Заголовок_листа(const Документ_печати& д) {
  std::string т;
  for (const std::string* часть : {&д.школа, &д.что, &д.дата}) {
    if (часть->empty()) continue;
    if (!т.empty()) т += " — ";
    т += *часть;
  }
  return т;
}

Таблица_печати Неделя_из_сетки(const Строковая_таблица& сетка, int первая_строка, int уроков,
                               std::string заголовок) {
  Таблица_печати т;
  т.заголовок = std::move(заголовок);
  т.шапка.push_back("Урок");
  for (int c = 2; c < сетка.Столбцов(); ++c) т.шапка.push_back(сетка.Ячейка(c, 0));
  for (int урок = 1; урок <= уроков; ++урок) {
    std::vector<std::string> ряд{std::to_string(урок)};
    for (int c = 2; c < сетка.Столбцов(); ++c)
      ряд.push_back(сетка.Ячейка(c, первая_строка + урок - 1));
    т.строки.push_back(std::move(ряд));
  }
  т.веса.assign(т.шапка.size(), 1.0);
  т.веса[0] = 0;  // the lesson numbers keep to their own width
  return т;
}

int Строк_текста(std::string_view текст, double ширина_мм, double размер) {
  const int в_строке = std::max(1, static_cast<int>(ширина_мм / Символ_мм(размер)));
  int строк = 1;
  int занято = 0;  // characters on the current line
  const std::u32string символы = Из_UTF8(текст);
  std::size_t i = 0;
  while (i < символы.size()) {
    if (символы[i] == U' ') {
      ++i;
      continue;
    }
    std::size_t конец = i;
    while (конец < символы.size() && символы[конец] != U' ') ++конец;
    int слово = static_cast<int>(конец - i);
    const int нужно = занято == 0 ? слово : занято + 1 + слово;
    if (нужно <= в_строке) {
      занято = нужно;
    } else {
      if (занято > 0) ++строк;
      // A word longer than a line fills whole lines first.
      строк += (слово - 1) / в_строке;
      занято = (слово - 1) % в_строке + 1;
    }
    i = конец;
  }
  return строк;
}

double Кусок_таблицы::Высота() const {
  return высота_заголовка_мм + высота_шапки_мм +
         std::accumulate(высоты_строк_мм.begin(), высоты_строк_мм.end(), 0.0);
}

double Верх_таблиц_мм() { return Строка_мм(kРазмер_заголовка_листа) * kЖирный + 3; }

std::vector<Страница_печати> Разложить_по_страницам(const Документ_печати& д, Размер_листа лист,
                                                    bool несколько_на_странице) {
  Раскладчик р(д, лист);
  for (int i = 0; i < static_cast<int>(д.таблицы.size()); ++i) {
    if (несколько_на_странице)
      р.Среди_других(i);
    else
      р.Одна_на_странице(i);
  }
  auto страницы = р.Итог();
  if (д.таблицы.empty()) страницы.front().сообщение = д.если_пусто;
  return страницы;
}

}  // namespace korvella
