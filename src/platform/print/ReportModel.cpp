/*
 * Turns the text of a report model into the bands, groups and items of a Report, one command to a
 * line. A reader keeps the open sections on a stack: groups, sub reports and most bands go to the
 * innermost one, page bands and backgrounds to the report itself, and items to the band read last.
 * Lines of a block are only recorded and run when a use line names it. Models from files are kept
 * for the whole process as a Report without sources, which later calls copy, binding sources again
 * by name.
 */
#include "platform/print/ReportModel.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/print/ComposedBand.h"
#include "platform/print/ModelLine.h"
#include "platform/print/Report.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPointF>

#include <mutex>

namespace {

// Leaves `ink` as it is when the option is absent. "#FF8000" has seven characters and parses as
// hex, so it becomes 0xFF8000; "#FFF" is too short and is looked up among the colour names like
// any other word.
void ReadInk(ModelLine& line, const QString& name, Ink& ink)
{
    const std::optional<QString> word = line.Option(name);
    if (!word)
        return;
    bool isHex = false;
    const int rgb = word->mid(1).toInt(&isHex, 16);
    ink = isHex && word->startsWith('#') && word->size() == 7 ? static_cast<Ink>(rgb)
                                                              : line.Choose<Ink>(*word, {{"black", Ink::Black},
                                                                                         {"gray", Ink::Gray},
                                                                                         {"silver", Ink::Silver},
                                                                                         {"pale", Ink::Pale},
                                                                                         {"white", Ink::White},
                                                                                         {"navy", Ink::Navy},
                                                                                         {"red", Ink::Red}});
}

void ReadStyle(ModelLine& line, PrintStyle& style)
{
    using enum TextAlign;
    line.Read("size", style.Size);
    // Runs whether or not the line names a size, so a zero or negative size already in the style
    // is refused too.
    if (style.Size <= 0)
        line.Fail("tamanho de letra inválido");
    line.Read("angle", style.Angle);
    line.Read("italic", style.Italic);
    line.Read("underline", style.Underline);
    ReadInk(line, "color", style.Color);
    line.ReadFlags(style.Bold, {{"bold", true}, {"regular", false}});
    line.ReadFlags(style.Face, {{"sans", Typeface::Sans}, {"serif", Typeface::Serif}, {"mono", Typeface::Mono}});
    line.ReadFlags(style.Align, {{"left", Left}, {"center", Center}, {"right", Right}, {"justify", Justify}});
    line.ReadFlags(style.Anchor,
                   {{"top", TextAnchor::Top}, {"middle", TextAnchor::Middle}, {"bottom", TextAnchor::Bottom}});
    line.ReadFlags(style.Fit, {{"cut", TextFit::Cut}, {"squeeze", TextFit::Squeeze}, {"spill", TextFit::Spill}});
}

// The flags are applied before the rest, so a pen width, pattern or colour named on the same line
// is set after Border() has run.
void ReadItemOptions(ModelLine& line, ReportItem& item)
{
    if (line.Flag("wrap"))
        item.Wrap();
    if (line.Flag("grow"))
        item.Grow();
    if (line.Flag("border"))
        item.Border();
    ReadStyle(line, item.Style);
    line.Read("if", item.Condition);
    line.Read("stretch", item.Stretches);
    line.Read("to-footer", item.ReachesFooter);
    line.Read("radius", item.CornerRadius);
    line.Read("pen", item.Pen.Width);
    line.ReadFlags(item.Pen.Pattern, {{"dashed", Dash::Dashed}, {"dotted", Dash::Dotted}});
    // Read before pen-color, so a line that has both ends up with the colour it names.
    line.ReadFlags(item.Pen.Color, {{"no-border", Ink::None}});
    line.ReadFlags(item.PictureFit, {{"distort", ImageFit::Stretch}});
    ReadInk(line, "pen-color", item.Pen.Color);
    ReadInk(line, "fill", item.Background);
}

void ReadBandOptions(ModelLine& line, ReportBand& band)
{
    ReadStyle(line, band.Style);
    line.Read("if", band.Condition);
    line.Read("new-page", band.NewPageBefore);
    line.Read("new-page-after", band.NewPageAfter);
    line.Read("at-bottom", band.AtBottom);
    line.Read("splits", band.Splits);
    // The fraction is dropped, so 2.9 gives 2 columns. Zero gets through here, which is why
    // ReadBox divides by at least 1.
    if (const auto across = line.Option("across"))
        band.Across = static_cast<int>(line.ToNumber(*across));
    if (const auto pages = line.Option("pages"))
        band.Pages = line.Choose<OnPages>(*pages, {{"first", OnPages::First}, {"later", OnPages::Later}});
}

// "210x297" split at 'x' gives 210 and 297. Empty pieces are kept, so a doubled separator hands an
// empty word to ToNumber and does not shorten the list.
QList<double> ReadNumbers(const ModelLine& line, const QString& list, char separator)
{
    QList<double> numbers;
    for (const QString& word : list.split(separator))
        numbers.append(line.ToNumber(word));
    return numbers;
}

void ReadPage(ModelLine& line, Report& report)
{
    // A4 leaves the paper the report already has.
    if (const auto paper = line.Option("paper"); paper && *paper != "A4") {
        const QList<double> size = ReadNumbers(line, *paper, 'x');
        if (size.size() != 2 || size[0] < 10 || size[1] < 10)
            line.Fail("papel inválido: " + *paper);
        report.Paper = {size[0], size[1]};
    }
    // Must follow the paper option, because it swaps whatever size is set by then: 100x150 with
    // landscape becomes 150 wide and 100 high.
    if (line.Flag("landscape"))
        std::swap(report.Paper.Width, report.Paper.Height);
    if (const auto margins = line.Option("margins")) {
        const QList<double> all = ReadNumbers(line, *margins, ',');
        if (all.size() != 1 && all.size() != 4)
            line.Fail("margens inválidas: " + *margins);
        // A single number serves for all four margins, since the missing places fall back on the
        // first; two or three numbers were refused above.
        report.Margins = {all[0], all.value(1, all[0]), all.value(2, all[0]), all.value(3, all[0])};
    }
}

/// What reading a model asked of the report's sources, so that a copy of its bands can be given sources of the same
/// names.
struct ModelSources {
    std::map<QString, bool> asked;              // by name in capitals: whether the report had it
    // The keys are addresses in the report being read, so they mean something only while that
    // report lives.
    std::map<const ReportSection*, QString> of; // the name of each section's source
};

// Holds what one line leaves behind for the next: the open sections, the current band, the last
// box, the named styles and the recorded blocks. One reader serves for one model.
class ModelReader {
public:
    // The report is itself the outermost section. It is never popped, so sections.back() is always
    // valid.
    ModelReader(Report& report, ModelSources& noted) : report(report), noted(noted), sections{&report} {}

    void Read(const QString& model)
    {
        // Counts blank lines too, so that the number in an error matches the line in the text.
        int number = 0;
        for (const QString& text : SplitLines(model.startsWith(QChar::ByteOrderMark) ? model.sliced(1) : model))
            if (ModelLine line(++number, text); !line.IsEmpty())
                block ? Record(line) : Run(line);

        // Only Run sets `begun`, so this catches a text that has nothing but blank lines.
        if (!begun)
            Raise("O modelo de relatório está vazio.");
        // A block or a sub report still open at the end is reported under the number of the last
        // line.
        if (block || sections.size() > 1)
            ModelLine(number, {}).Fail("falta end");
    }

private:
    // Peek leaves the command in place, so the stored line can later go through Run whole. The
    // first end closes the block, even if a sub line was recorded before it.
    void Record(const ModelLine& line)
    {
        if (line.Peek() == "end")
            block = nullptr;
        else
            block->push_back(line);
    }

    // Takes a copy, because reading uses up the words and the lines of a block run again at each
    // use.
    void Run(ModelLine line)
    {
        const QString command = line.Take("o comando");
        // exchange gives the old value, so both mistakes meet in one test: a first line that is
        // not report compares false with false, and a second report line compares true with true.
        if (std::exchange(begun, true) == (command == "report"))
            line.Fail("o modelo deve começar por uma única linha report");
        if (!ReadStructure(command, line) && !ReadBand(command, line))
            ReadItem(command, line);
        // Has to come last, when the readers have taken the words they know; whatever is left is a
        // mistake.
        line.RequireEnd();
    }

    // Returns false for a command that is not its own. That includes an end with no sub report
    // open, which ReadItem then rejects as unknown. A second block line with the same name adds to
    // the lines already recorded.
    bool ReadStructure(const QString& command, ModelLine& line)
    {
        if (command == "report")
            ReadReport(line);
        else if (command == "style")
            ReadNamedStyle(line);
        else if (command == "block")
            block = &blocks[line.Take("o nome")];
        else if (command == "use")
            UseBlock(line);
        else if (command == "group")
            ReadGroup(line);
        else if (command == "sub")
            ReadSubReport(line);
        else if (command == "end" && sections.size() > 1)
            EnterSection(nullptr);
        else
            return false;
        return true;
    }

    void ReadReport(ModelLine& line)
    {
        report.Name = line.Take("o nome");
        if (const auto source = line.Option("source")) {
            report.Source = SourceNamed(line, *source);
            noted.of[&report] = *source;
        }
        ReadPage(line, report);
        ReadStyle(line, report.Style);
    }

    void ReadNamedStyle(ModelLine& line)
    {
        const QString name = line.Take("o nome");
        // Stores the rest of the line unread and leaves an empty one in its place, so that
        // RequireEnd in Run finds nothing over. A later style of the same name replaces this one.
        styles.insert_or_assign(name, std::exchange(line, ModelLine(0, {})));
    }

    void UseBlock(ModelLine& line)
    {
        // Out of reach while it runs, so that a block cannot use itself.
        auto used = blocks.extract(line.Take("o nome"));
        // Also reached when a block uses itself, directly or through another block, since each
        // block in use is out of the map.
        if (!used)
            line.Fail("bloco desconhecido");
        // Taken in a statement of its own, so that x is surely read before y. Offsets add up: a
        // block used at 10,0 inside one used at 5,20 draws from 15,20, and the old origin returns
        // when `moved` goes out of scope.
        const double x = line.TakeNumber("x");
        const Temporarily moved{origin, origin + QPointF(x, line.TakeNumber("y"))};
        for (const ModelLine& inner : used.mapped())
            Run(inner);
        // Put back so that later lines can use the block again.
        blocks.insert(std::move(used));
    }

    void ReadGroup(ModelLine& line)
    {
        ReportGroup& group = sections.back()->Group(line.Take("a chave"));
        line.Read("new-page", group.NewPage);
        line.Read("restart-pages", group.RestartsPageNumbers);
        line.Read("repeat-header", group.RepeatsHeader);
        // Items that follow need a band line of their own first; otherwise they would still land
        // in the band before the group.
        band = nullptr;
    }

    void ReadSubReport(ModelLine& line)
    {
        const QString name = line.Take("a fonte de dados");
        // Only an optional source is looked up here, and Find notes that it was missing, so a kept
        // model is read again once a report does have it.
        const bool absent = line.Flag("optional") && !Find(name);
        const auto source = absent ? nullptr : SourceNamed(line, name);
        // A pass over the rows that an outer pass is walking would never end.
        if (source && std::ranges::count(sections, source, &ReportSection::Source) > 0)
            line.Fail("fonte de dados já em uso: " + name);
        // An absent source still gets a section, so that the lines down to its end have somewhere
        // to go; it is made invisible and does not print.
        ReportSection& section = sections.back()->SubReport(source);
        if (source)
            noted.of[&section] = name;
        section.Visible = !absent;
        line.Read("if", section.Condition);
        line.Read("skip-empty", section.SkipWhenEmpty);
        ReadStyle(line, section.Style);
        EnterSection(&section);
    }

    // A null section means leaving the innermost one, which ReadStructure allows only while a sub
    // report is open. Either way the current band is dropped, so items cannot slip into a band of
    // another section.
    void EnterSection(ReportSection* section)
    {
        section ? sections.push_back(section) : sections.pop_back();
        band = nullptr;
    }

    // Each lookup is noted, misses included, because Fits later asks the same questions of another
    // report. Capitals give spellings that differ only in case a single entry.
    std::shared_ptr<ReportSource> Find(const QString& name) const
    {
        auto source = report.FindSource(name);
        noted.asked[name.toUpper()] = source != nullptr;
        return source;
    }

    // For sources that must exist: Fail raises an error, so the result is never null.
    std::shared_ptr<ReportSource> SourceNamed(const ModelLine& line, const QString& name) const
    {
        const auto source = Find(name);
        if (!source)
            line.Fail("fonte de dados desconhecida: " + name);
        return source;
    }

    bool ReadBand(const QString& command, ModelLine& line)
    {
        ReportSection& section = *sections.back();
        // Negative heights count as 0. The word is taken only when this is called, so background,
        // which has no height, leaves the line alone.
        const auto height = [&] { return std::max(0.0, line.TakeNumber("a altura")); };
        // Group bands belong to the group line read last in the open section, so that line must
        // come first.
        const auto group = [&]() -> ReportGroup& {
            if (section.Groups.empty())
                line.Fail("falta a linha group");
            return section.Groups.back();
        };
        // Only the entry that matches is called, so just one band is added and one height taken.
        // The first three go to the report even inside a sub report.
        const std::map<QString, std::function<ReportBand&()>> kinds{
            {"background", [&]() -> auto& { return report.Background(); }},
            {"page-header", [&]() -> auto& { return report.PageHeader(height()); }},
            {"page-footer", [&]() -> auto& { return report.PageFooter(height()); }},
            {"title", [&]() -> auto& { return section.Title(height()); }},
            {"column-header", [&]() -> auto& { return section.ColumnHeader(height()); }},
            {"group-header", [&]() -> auto& { return group().Header(height()); }},
            {"group-footer", [&]() -> auto& { return group().Footer(height()); }},
            {"detail", [&]() -> auto& { return section.Detail(height()); }},
            {"summary", [&]() -> auto& { return section.Summary(height()); }},
        };
        const auto kind = kinds.find(command);
        if (kind == kinds.end())
            return false;
        band = &kind->second();
        // "=" and "+" in the first item of a band must not refer to a box in the band before.
        previous = {};
        previousBottom = 0;
        // Puts the words of the style into the line, so it must come before the options are read.
        ApplyNamedStyle(line);
        ReadBandOptions(line, *band);
        return true;
    }

    void ReadItem(const QString& command, ModelLine& line)
    {
        // Tested before the band, so that a misspelt command is reported as unknown even outside a
        // band.
        if (!IsOneOf(command, {"text", "cell", "line", "frame", "check", "image", "barcode"}))
            line.Fail("comando desconhecido: " + command);
        if (!band)
            line.Fail(command + " fora de uma banda");
        // ReadBox runs before the body of AddItem, which matches the order of the words: the four
        // of the box first, then the text or code.
        ReportItem& item = AddItem(command, line, ReadBox(line));
        ApplyNamedStyle(line);
        // Must precede the one-line height below, which is worked out from the finished item, with
        // its style.
        ReadItemOptions(line, item);
        // A text of height 0 is one line high, so what is put right below it starts under that line.
        if ((item.Is == ReportItem::Kind::Text || item.Is == ReportItem::Kind::Label) && item.Box.Height <= 0)
            previousBottom = item.Box.Y + ComposedBand::OneLineHeight(item);
    }

    ReportItem& AddItem(const QString& command, ModelLine& line, MmRect box)
    {
        // The width and height of the box serve as the distance to the far end of the line.
        if (command == "line")
            return band->Line(box.X, box.Y, box.Right(), box.Bottom());
        if (command == "frame")
            return band->Frame(box);

        // What this word means depends on the command: the text, the kind of barcode, or the
        // caption of a check box or image.
        const QString first = line.Take("o texto");
        if (command == "text")
            return band->Text(box, first);
        if (command == "cell")
            return band->Cell(box, first, line.Take("o texto"));
        if (command == "barcode") {
            using enum Symbology;
            const auto code = line.Choose<Symbology>(
                first,
                {{"itf", Interleaved2of5}, {"code128", Code128}, {"code39", Code39}, {"ean13", Ean13}, {"qr", QrCode}});
            return band->Barcode(box, code, line.Take("o texto"));
        }
        // Only check and image are left, because ReadItem lets no other command through.
        ReportItem& item = command == "check" ? band->CheckBox(box) : band->Image(box);
        item.Caption = first;
        return item;
    }

    // With a report 190 wide, a band of 2 across and x at 5, a width of "*" gives 190 / 2 - 5 =
    // 90. In a band 10 high with y at 4, a height of "*" gives 6.
    MmRect ReadBox(ModelLine& line)
    {
        // "=" repeats the value of the last box and the sign gives the computed one; only a plain
        // number is moved by the offset, as the last box already includes the origin.
        const auto read = [&](const char* what, double offset, double same, const char* sign, double signified) {
            const QString word = line.Take(what);
            return word == "=" ? same : word == sign ? signified : offset + line.ToNumber(word);
        };
        MmRect box;
        // x and y come first both in the line and here, because "*" for the width and height
        // subtracts them.
        box.X = read("x", origin.x(), previous.X, "+", previous.Right());
        box.Y = read("y", origin.y(), previous.Y, "+", previousBottom);
        box.Width = read("a largura", 0, previous.Width, "*", report.Width() / std::max(1, band->Across) - box.X);
        box.Height = read("a altura", 0, previous.Height, "*", band->Height - box.Y);
        previousBottom = box.Bottom();
        return previous = box;
    }

    void ApplyNamedStyle(ModelLine& line) const
    {
        const auto name = line.Option("style");
        if (!name)
            return;
        if (!styles.contains(*name))
            line.Fail("estilo desconhecido: " + *name);
        // The stored style is left as it was, so any number of bands and items can use it.
        line.Prepend(styles.at(*name));
    }

    Report& report;
    ModelSources& noted;
    bool begun = false;
    std::vector<ReportSection*> sections; // the open ones, the innermost last
    ReportBand* band = nullptr;
    MmRect previous;
    double previousBottom = 0; // where "+" puts the next item's top
    // Where the block in use was placed; added to plain x and y numbers.
    QPointF origin;
    std::map<QString, ModelLine> styles;
    std::map<QString, std::vector<ModelLine>> blocks;
    std::vector<ModelLine>* block = nullptr; // the one being recorded
};

template <class T>
void Append(T& to, const T& from)
{
    // What `to` already holds stays in front.
    to.insert(to.end(), from.begin(), from.end());
}

/// Copies the bands and settings of a section as a model gave them, with the sources that `bind` gives.
using Binding = std::function<std::shared_ptr<ReportSource>(const ReportSection& from, const ReportSection& to)>;

void CopySection(const ReportSection& from, ReportSection& to, const Binding& bind)
{
    // A null answer leaves the source of `to` alone. `bind` is called for each section, even
    // hidden ones, so it can also serve to note which section became which.
    if (auto source = bind(from, to))
        to.Source = std::move(source);
    to.Style = from.Style;
    to.Visible = from.Visible;
    to.Condition = from.Condition;
    to.SkipWhenEmpty = from.SkipWhenEmpty;
    Append(to.Titles, from.Titles);
    Append(to.ColumnHeaders, from.ColumnHeaders);
    Append(to.Groups, from.Groups);
    // Bands and sub reports are walked together, since their order in the body is the order in
    // which each row prints them.
    for (const ReportSection::RowPart& part : from.Body)
        if (part.Band)
            to.Body.push_back({.Band = std::make_unique<ReportBand>(*part.Band)});
        else
            CopySection(*part.Section, to.SubReport(), bind);
    Append(to.Summaries, from.Summaries);
}

// Name, paper and margins are replaced, while bands are added to those the report already has.
void CopyReport(const Report& from, Report& to, const Binding& bind)
{
    CopySection(from, to, bind);
    to.Name = from.Name;
    to.Paper = from.Paper;
    to.Margins = from.Margins;
    Append(to.PageHeaders, from.PageHeaders);
    Append(to.PageFooters, from.PageFooters);
    Append(to.Backgrounds, from.Backgrounds);
}

/// A model file as it was read, with the report it gave and without the sources it was given.
struct ReadModel {
    qint64 size = -1;
    QDateTime modified;
    ModelSources sources;
    // Held by pointer so that its address survives when this struct is moved into the map;
    // `sourceOf` uses that address as a key.
    std::unique_ptr<Report> shape = std::make_unique<Report>();
    std::map<const ReportSection*, QString> sourceOf; // of the shape's sections

    // Presence must match both ways: a source noted as missing that the report now has also makes
    // the kept model unfit, because its optional section was read as hidden.
    bool Fits(const QFileInfo& file, const Report& report) const
    {
        return file.size() == size && file.lastModified() == modified &&
               std::ranges::all_of(sources.asked, [&](const auto& asked) {
                   return (report.FindSource(asked.first) != nullptr) == asked.second;
               });
    }
};

} // namespace

void LoadReportModel(Report& report, const QString& model)
{
    ModelSources noted;
    ModelReader(report, noted).Read(model);
}

void LoadReportModelFile(Report& report, const QString& path)
{
    // Held through the lookup, the reading and the copying, so threads that load models take turns
    // and no entry is replaced while it is being copied.
    static std::mutex guard;
    static std::map<QString, ReadModel> read;

    const QFileInfo file(path);
    const std::lock_guard lock(guard);
    if (const auto kept = read.find(file.absoluteFilePath()); kept != read.end() && kept->second.Fits(file, report)) {
        CopyReport(*kept->second.shape, report,
                   [&](const ReportSection& from, const ReportSection&) -> std::shared_ptr<ReportSource> {
                       // Sections without a noted name, such as an absent optional one, get no
                       // source.
                       const auto name = kept->second.sourceOf.find(&from);
                       return name == kept->second.sourceOf.end() ? nullptr : report.FindSource(name->second);
                   });
        return;
    }

    // Dropped before reading, so that a failure on the way leaves no outdated entry behind.
    read.erase(file.absoluteFilePath());
    // Size and time are noted before the text is read, so a file changed meanwhile shows a
    // difference at the next call.
    ReadModel model{.size = file.size(), .modified = file.lastModified()};
    // Reads straight into the caller's report and then copies that into the shape. Bands the
    // report had before would be kept with the model, hence the demand that it has none.
    ModelReader(report, model.sources).Read(ReadTextFile(path, Encoding::Utf8));
    CopyReport(report, *model.shape,
               [&](const ReportSection& from, const ReportSection& to) -> std::shared_ptr<ReportSource> {
                   if (const auto name = model.sources.of.find(&from); name != model.sources.of.end())
                       model.sourceOf[&to] = name->second;
                   return nullptr;
               });
    read.insert_or_assign(file.absoluteFilePath(), std::move(model));
}
