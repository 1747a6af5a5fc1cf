/*
 * Print documents are drawn onto paged devices, with every layout length in millimetres converted
 * to device pixels by Холст. Нарисовать_документ gets pages from Разложить_по_страницам. Each page
 * gets a frame with a title and page number, an optional message and table pieces whose header row
 * repeats on every piece. Холст::Текст fits each text to its cell by shrinking the font and
 * records shrunk and overflowing texts in Итог_рисования. Записать_PDF and Записать_Markdown_PDF
 * write A4 files with 10 mm margins and return an empty string on success or an error text.
 * Приложение_для_печати provides an offscreen application when none exists.
 */
#include "views/windows/print_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

namespace korvella {
namespace {

constexpr double kНаименьший_размер = 3;  // points: below this nothing is read anyway
constexpr double kПоля_мм = 10;
const QColor kЦвет_шапки(0xE6, 0xE6, 0xE6);

QFont Шрифт(double размер, bool жирный) {
  // DejaVu Sans is on every Debian desktop and has the Cyrillic letters; the
  // others stand in where it is missing.
  QFont шрифт;
  шрифт.setFamilies({"DejaVu Sans", "Liberation Sans", "Noto Sans", "Arial"});
  шрифт.setStyleHint(QFont::SansSerif);
  шрифт.setPointSizeF(размер);
  шрифт.setBold(жирный);
  return шрифт;
}

// Millimetres of the page to the device's pixels.
class Холст {
 public:
  // The millimetre scale comes from the horizontal logical DPI. At 1200 dpi it is 1200/25.4 ≈
  // 47.24 px per mm.
  Холст(QPainter& художник, QPagedPaintDevice& устройство, Итог_рисования& итог)
      : х_(художник),
        устройство_(устройство),
        итог_(итог),
        на_мм_(устройство.logicalDpiX() / 25.4) {}

  double Пиксели(double мм) const { return мм * на_мм_; }
  QRectF Прямоугольник(double x, double y, double ширина, double высота) const {
    return {Пиксели(x), Пиксели(y), Пиксели(ширина), Пиксели(высота)};
  }

  // The text in the rectangle, centred vertically: wrapped at blanks at the
  // largest size from `размер` down to 0.6 of it that fits; failing that, with
  // long words broken anywhere, down to the smallest size.
  void Текст(const QRectF& где, const QString& текст, double размер, bool жирный,
             Qt::Alignment выравнивание = Qt::AlignLeft) {
    if (текст.isEmpty()) return;
    for (QTextOption::WrapMode перенос :
         {QTextOption::WordWrap, QTextOption::WrapAtWordBoundaryOrAnywhere}) {
      // Worked example for размер 10: word wrapping tries 10, 9.75 and so on down to 6, which is
      // 0.6 of 10 and at least 3. Wrapping anywhere then tries 10 down to 3. At its last step (р
      // below 3.25) the text is drawn even if it overflows. A размер below 3 runs neither loop and
      // draws nothing.
      const double нижний = перенос == QTextOption::WordWrap
                                ? std::max(kНаименьший_размер, размер * 0.6)
                                : kНаименьший_размер;
      // The 1e-9 margin keeps the bottom size in the loop despite floating-point drift in р.
      for (double р = размер; р >= нижний - 1e-9; р -= 0.25) {
        QTextLayout раскладка(текст, Шрифт(р, жирный), &устройство_);
        QTextOption свойства(выравнивание);
        свойства.setWrapMode(перенос);
        раскладка.setTextOption(свойства);
        const double высота = Разложить(раскладка, где.width());
        const bool вмещается =
            высота <= где.height() && раскладка.boundingRect().width() <= где.width() + 0.5;
        const bool последний = перенос != QTextOption::WordWrap && р - 0.25 < нижний;
        if (!вмещается && !последний) continue;
        // Each drawn text adds at most one to each counter: уменьшено when it is drawn below its
        // size, не_вместилось when it is drawn overflowing.
        if (р < размер) ++итог_.уменьшено;
        if (!вмещается) ++итог_.не_вместилось;
        // Overflowing text is not centred but starts at the top of the rectangle.
        const double сверху = std::max(0.0, (где.height() - высота) / 2);
        раскладка.draw(&х_, где.topLeft() + QPointF(0, сверху));
        return;
      }
    }
  }

  QPainter& Художник() { return х_; }

 private:
  // Lines of the width one under another; their total height.
  static double Разложить(QTextLayout& раскладка, double ширина) {
    double высота = 0;
    // Every line gets the full width and is stacked directly under the previous one at y = sum of
    // earlier line heights.
    раскладка.beginLayout();
    for (QTextLine строка = раскладка.createLine(); строка.isValid();
         строка = раскладка.createLine()) {
      строка.setLineWidth(ширина);
      строка.setPosition(QPointF(0, высота));
      высота += строка.height();
    }
    раскладка.endLayout();
    return высота;
  }

  QPainter& х_;
  QPagedPaintDevice& устройство_;
  Итог_рисования& итог_;
  double на_мм_;
};

void Нарисовать_рамку(Холст& холст, const Страница_печати& страница, double ширина_мм,
                      double высота_мм) {
  // The page-number strip is one line high: the number's point size times the line factor,
  // converted to millimetres.
  const double строка_номера = kРазмер_номера_страницы * kВысота_строки * kМиллиметров_в_пункте;
  // The sheet title fills the band from the top of the area to 3 mm above where the tables start,
  // in bold.
  холст.Текст(холст.Прямоугольник(0, 0, ширина_мм, Верх_таблиц_мм() - 3),
              QString::fromStdString(страница.заголовок), kРазмер_заголовка_листа, true);
  холст.Текст(холст.Прямоугольник(0, высота_мм - строка_номера, ширина_мм, строка_номера),
              QString::fromStdString(страница.номер), kРазмер_номера_страницы, false,
              Qt::AlignRight);
}

void Нарисовать_ряд(Холст& холст, const std::vector<std::string>& тексты,
                    const std::vector<double>& ширины, double y, double высота, double размер,
                    bool шапка) {
  QPainter& х = холст.Художник();
  double x = 0;
  // Cells follow the widths. Texts beyond the last width are not drawn, and columns without a text
  // get only their border.
  for (std::size_t c = 0; c < ширины.size(); ++c) {
    const QRectF ячейка = холст.Прямоугольник(x, y, ширины[c], высота);
    // Header cells are filled grey before the border is drawn with the painter's current pen.
    if (шапка) х.fillRect(ячейка, kЦвет_шапки);
    х.drawRect(ячейка);
    if (c < тексты.size()) {
      // The text keeps kПоле_ячейки_мм from the side borders and 0.5 mm from the top and bottom.
      const QRectF внутри = ячейка.adjusted(холст.Пиксели(kПоле_ячейки_мм), холст.Пиксели(0.5),
                                            -холст.Пиксели(kПоле_ячейки_мм), -холст.Пиксели(0.5));
      // The header and the lesson numbers stand out; the timetable is plain.
      const bool жирный = шапка || c == 0;
      холст.Текст(внутри, QString::fromStdString(тексты[c]), размер, жирный,
                  шапка ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    x += ширины[c];
  }
}

void Нарисовать_кусок(Холст& холст, const Таблица_печати& т, const Кусок_таблицы& к,
                      double ширина_мм) {
  double y = к.верх_мм;
  // A piece with a zero title height gets no table title. Otherwise the title is drawn 3 points
  // larger than the body and ends 1.5 mm above the header.
  if (к.высота_заголовка_мм > 0)
    холст.Текст(холст.Прямоугольник(0, y, ширина_мм, к.высота_заголовка_мм - 1.5),
                QString::fromStdString(т.заголовок), к.размер + 3, true);
  y += к.высота_заголовка_мм;
  Нарисовать_ряд(холст, т.шапка, к.ширины_столбцов_мм, y, к.высота_шапки_мм, к.размер, true);
  y += к.высота_шапки_мм;
  for (int i = 0; i < к.строк; ++i) {
    // Rows are taken from к.первая_строка on, each with its own height from высоты_строк_мм.
    Нарисовать_ряд(холст, т.строки[к.первая_строка + i], к.ширины_столбцов_мм, y,
                   к.высоты_строк_мм[i], к.размер, false);
    y += к.высоты_строк_мм[i];
  }
}

QRectF Область_мм(const QPagedPaintDevice& устройство) {
  // The page's paint rectangle in millimetres, that is, the page less its margins. Pages are laid
  // out and drawn in this area.
  return устройство.pageLayout().paintRect(QPageLayout::Millimeter);
}

QtMessageHandler прежний_обработчик = nullptr;

// Without a desktop session there is no runtime folder; printing needs none, so
// the warning about it says nothing to the user.
void Без_лишних_предупреждений(QtMsgType вид, const QMessageLogContext& где, const QString& текст) {
  // Only the runtime-folder warning is dropped. Every other message goes to the handler that was
  // installed before.
  if (текст.startsWith("QStandardPaths: XDG_RUNTIME_DIR")) return;
  if (прежний_обработчик) прежний_обработчик(вид, где, текст);
}

}  // namespace

std::unique_ptr<QGuiApplication> Приложение_для_печати() {
  // With an application already running, nullptr is returned and neither the message handler nor
  // the arguments are touched.
  if (QGuiApplication::instance()) return nullptr;
  прежний_обработчик = qInstallMessageHandler(Без_лишних_предупреждений);
  // argc and argv are static because QGuiApplication must be able to use them for as long as it
  // lives. The "-platform offscreen" pair lets it start without a display.
  static int argc = 3;
  static char имя[] = "korvella", ключ[] = "-platform", платформа[] = "offscreen";
  static char* argv[] = {имя, ключ, платформа, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

void Настроить_страницу(QPagedPaintDevice& устройство, bool альбомная) {
  устройство.setPageLayout(QPageLayout(
      QPageSize(QPageSize::A4), альбомная ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF(kПоля_мм, kПоля_мм, kПоля_мм, kПоля_мм), QPageLayout::Millimeter));
}

Итог_рисования Нарисовать_документ(QPagedPaintDevice& устройство, const Документ_печати& документ,
                                   bool несколько_на_странице) {
  const QRectF область = Область_мм(устройство);
  const Размер_листа лист{область.width(), область.height()};
  // Pages are laid out before painting begins, from the area's size alone.
  const auto страницы = Разложить_по_страницам(документ, лист, несколько_на_странице);
  Итог_рисования итог;
  QPainter художник;
  // If the painter cannot begin on the device, итог is returned as it was constructed.
  if (!художник.begin(&устройство)) return итог;
  Холст холст(художник, устройство, итог);
  // One black pen 0.25 mm wide draws every cell border.
  художник.setPen(QPen(Qt::black, холст.Пиксели(0.25)));
  for (std::size_t k = 0; k < страницы.size(); ++k) {
    // A new page is started only between pages, since the device already provides the first.
    if (k > 0) устройство.newPage();
    const Страница_печати& страница = страницы[k];
    Нарисовать_рамку(холст, страница, лист.ширина_мм, лист.высота_мм);
    if (!страница.сообщение.empty())
      холст.Текст(холст.Прямоугольник(0, Верх_таблиц_мм(), лист.ширина_мм, 10),
                  QString::fromStdString(страница.сообщение), 12, false);
    for (const Кусок_таблицы& к : страница.куски)
      Нарисовать_кусок(холст, документ.таблицы[к.таблица], к, лист.ширина_мм);
  }
  // нарисовано is the result of end(), so a failure to finish the output also shows up here.
  итог.нарисовано = художник.end();
  итог.страниц = static_cast<int>(страницы.size());
  return итог;
}

std::string Записать_PDF(const std::filesystem::path& путь, const Документ_печати& документ,
                         bool альбомная, bool несколько_на_странице) {
  QPdfWriter pdf(QString::fromStdString(путь.string()));
  pdf.setTitle(QString::fromStdString(Заголовок_листа(документ)));
  pdf.setCreator("ЗРБ: Корвелла");
  Настроить_страницу(pdf, альбомная);
  // A painter that cannot begin means the file could not be made.
  if (!Нарисовать_документ(pdf, документ, несколько_на_странице).нарисовано)
    return "не удалось записать файл " + путь.string();
  return {};
}

std::string Записать_Markdown_PDF(const std::filesystem::path& путь, const std::string& markdown,
                                  const std::string& заголовок) {
  QPdfWriter pdf(QString::fromStdString(путь.string()));
  pdf.setTitle(QString::fromStdString(заголовок));
  pdf.setCreator("ЗРБ: Корвелла");
  Настроить_страницу(pdf, false);
  QPainter художник;
  if (!художник.begin(&pdf)) return "не удалось записать файл " + путь.string();
  Итог_рисования итог;
  Холст холст(художник, pdf, итог);
  const QRectF область = Область_мм(pdf);
  // The text stops 2 mm above the page-number strip. It starts where the tables would start.
  const double низ_мм = kРазмер_номера_страницы * kВысота_строки * kМиллиметров_в_пункте + 2;
  const QRectF текст = холст.Прямоугольник(0, Верх_таблиц_мм(), область.width(),
                                           область.height() - Верх_таблиц_мм() - низ_мм);

  QTextDocument документ;
  документ.setDefaultFont(Шрифт(10, false));
  // Setting the PDF as the paint device makes the document measure fonts at the writer's
  // resolution, so page breaks match what is drawn.
  документ.documentLayout()->setPaintDevice(&pdf);
  документ.setMarkdown(QString::fromStdString(markdown));
  документ.setDocumentMargin(0);
  // The text of a table's cells off their lines. (The document measures this in
  // pixels of 96 to the inch, whatever the device.)
  for (QTextFrame* рамка : документ.rootFrame()->childFrames())
    if (auto* таблица = qobject_cast<QTextTable*>(рамка)) {
      QTextTableFormat вид = таблица->format();
      // 0.8 mm at 96 per inch is 0.8·96/25.4 ≈ 3.02 document pixels.
      вид.setCellPadding(0.8 * 96 / 25.4);
      таблица->setFormat(вид);
    }
  // The page size in device pixels makes pageCount split the text into slices of the text area's
  // height.
  документ.setPageSize(текст.size());
  const int страниц = документ.pageCount();
  for (int k = 0; k < страниц; ++k) {
    if (k > 0) pdf.newPage();
    Страница_печати рамка{
        .заголовок = заголовок,
        .номер = "Страница " + std::to_string(k + 1) + " из " + std::to_string(страниц)};
    Нарисовать_рамку(холст, рамка, область.width(), область.height());
    художник.save();
    // The translation lifts slice k, which starts at k·height in the document, onto the text area.
    // The clip rectangle in drawContents limits drawing to that slice.
    художник.translate(текст.left(), текст.top() - k * текст.height());
    документ.drawContents(&художник, QRectF(0, k * текст.height(), текст.width(), текст.height()));
    художник.restore();
  }
  if (!художник.end()) return "не удалось записать файл " + путь.string();
  return {};
}

}  // namespace korvella
