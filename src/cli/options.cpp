/*
 * Turns the export tool's argument list into an Options value or a one-line error, and supplies
 * the usage text. parse_arguments walks the arguments once, sorting each into an entry, a flag, a
 * valued option handed to one of the parse_ helpers, or a file or folder name. Each helper checks
 * its text and writes into Options only when it passes; otherwise it returns the message, and
 * parsing stops at that first error. After the walk the figure's format is settled, and option
 * combinations that would do nothing are refused.
 */
#include "cli/options.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

#include "model/text.hpp"

namespace tessarin::cli {

namespace {

// Accepts only a whole integer, after trimming, with at most one leading plus: +12 gives 12, while
// 12x, an empty text, a lone + and ++3 give nothing.
std::optional<Integer> strict_integer(std::string_view s) {
  s = trimmed(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  Integer value = 0;
  // Both checks are needed. ec catches text with no digits and numbers out of Integer's range, and
  // ptr catches trailing text such as the x in 12x.
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

// Wraps the user's text in double quotes for the error messages, without escaping any quote inside
// it.
std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Reads exactly three comma-separated fields. For 0.1,0.2,0.35 the commas are found at 3 and 7,
// giving the fields 0.1, 0.2 and the rest from 8. x, y and z are written only after all three
// pass, so a refused value leaves the earlier position in place.
std::optional<std::string> parse_position(std::string_view value, Options& o) {
  double v[3] = {};
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = value.find(',', start);
    const bool last = i == 2;
    // A comma must follow each of the first two fields and none may follow the third, so this one
    // test refuses both 1,2 and 1,2,3,4.
    if (last != (comma == std::string_view::npos))
      return "--position " + quoted(value) +
             " is not three numbers separated by commas, for example 0.1,0.2,0.35";
    const std::string_view field =
        value.substr(start, last ? std::string_view::npos : comma - start);
    const auto number = strict_number(field);
    if (!number)
      return "--position " + quoted(value) + ": " + quoted(trimmed(field)) +
             " is not a finite number";
    v[i] = *number;
    start = comma + 1;
  }
  o.x = v[0];
  o.y = v[1];
  o.z = v[2];
  // The flag is kept apart from the values, since a given position may equal the default
  // 0.1,0.1,0.1.
  o.positionGiven = true;
  return std::nullopt;
}

// Splits at the first x or X, so 800x600 gives 800 and 600. A value with no x, a side outside 1 to
// kMaxPictureSide, or a trailing part such as the 20x30 in 10x20x30 is refused, and width and
// height stay unchanged.
std::optional<std::string> parse_size(std::string_view value, Options& o) {
  const std::size_t x = value.find_first_of("xX");
  const auto w = x == std::string_view::npos ? std::nullopt : strict_integer(value.substr(0, x));
  const auto h = x == std::string_view::npos ? std::nullopt : strict_integer(value.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > kMaxPictureSide || *h > kMaxPictureSide)
    return "--size " + quoted(value) + " is not a window size WxH with whole numbers from 1 to " +
           std::to_string(kMaxPictureSide) + ", for example 800x600";
  o.width = *w;
  o.height = *h;
  return std::nullopt;
}

std::optional<std::string> parse_scale(std::string_view value, Options& o) {
  const std::string_view v = trimmed(value);
  // The half size has three spellings and is stored as 0, which no integer answer can give because
  // the check below starts at 1; 1 to 5 are stored as they are.
  if (v == "1/2" || v == "0.5" || v == ".5") {
    o.ipf = 0;
    return std::nullopt;
  }
  const auto n = strict_integer(v);
  if (!n || *n < 1 || *n > 5)
    return "--scale " + quoted(value) + " is not one of 1/2, 1, 2, 3, 4 or 5";
  o.ipf = *n;
  return std::nullopt;
}

// Compares the trimmed value with the suffixes exactly as typed, so unlike format_of_name it does
// not fold letter case. formatGiven lets this choice win over a figure's file name.
std::optional<std::string> parse_format(std::string_view value, Options& o) {
  for (const PictureType& t : kPictureTypes)
    if (trimmed(value) == t.suffix) {
      o.format = t.format;
      o.formatGiven = true;
      return std::nullopt;
    }
  return "--format " + quoted(value) + " is not one of png, svg or pdf";
}

// The layout is stored only when given, so Options::layout stays empty otherwise; that lets
// parse_arguments refuse --layout without --figure.
std::optional<std::string> parse_layout(std::string_view value, Options& o) {
  const std::string_view v = trimmed(value);
  if (v == "slide" || v == "page") {
    o.layout = v == "slide" ? FigureLayout::Slide : FigureLayout::Page;
    return std::nullopt;
  }
  return "--layout " + quoted(value) + " is not slide or page";
}

// The type a figure named `path` is written as when --format does not say:
// the one its name ends in (in any letter case), else PNG.
PictureFormat format_of_name(std::string_view path) {
  // A dot followed later by a slash belongs to a folder name, not to the file's: out.d/fig has no
  // suffix and is written as PNG.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
    return PictureFormat::png;
  std::string suffix(path.substr(dot + 1));
  // Lowers ASCII capitals, so Fig.SVG matches the svg suffix; a suffix that matches no type also
  // falls back to PNG.
  for (char& c : suffix)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const PictureType& t : kPictureTypes)
    if (suffix == t.suffix) return t.format;
  return PictureFormat::png;
}

std::optional<std::string> parse_line_thickness(std::string_view value, Options& o) {
  const auto n = strict_integer(value);
  if (!n || *n < 1 || *n > 5)
    return "--line-thickness " + quoted(value) + " is not one of 1, 2, 3, 4 or 5";
  o.linethickness = *n;
  return std::nullopt;
}

// Maps -2 to 2 onto -2, 0, 2, 4 and 6; the caption 0 gives 2, the default ifont in Options.
std::optional<std::string> parse_font_offset(std::string_view value, Options& o) {
  const auto n = strict_integer(value);
  if (!n || *n < -2 || *n > 2)
    return "--font-offset " + quoted(value) + " is not one of -2, -1, 0, 1 or 2";
  // The preference's captions -2..+2 stand for 2 x (caption + 1) points.
  o.ifont = 2 * (*n + 1);
  return std::nullopt;
}

}  // namespace

// Later uses of the same option overwrite earlier ones, and entries keep their order. On an error
// the result carries the message along with whatever options were read before it.
Parsed parse_arguments(const std::vector<std::string>& args) {
  Parsed result;
  Options& o = result.options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument that does not start with a dash is an entry, as is an empty one and everything
    // after --. A lone - is not an entry and ends up as an unknown option.
    if (optionsEnded || arg.empty() || arg.front() != '-') {
      o.entries.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // --size=800x600 splits into the name --size and the inline value 800x600; without = the whole
    // argument is the name.
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const std::optional<std::string> inlineValue =
        eq == std::string::npos ? std::nullopt : std::optional<std::string>(arg.substr(eq + 1));

    // The nine plain flags each point at the field they set; the three --no- flags clear a field
    // instead and are handled by name below.
    bool* flag = name == "--help" || name == "-h" ? &o.help
                 : name == "--monoclinic"         ? &o.monoclinic
                 : name == "--list"               ? &o.list
                 : name == "--group"              ? &o.group
                 : name == "--elements"           ? &o.elements
                 : name == "--complete"           ? &o.complete
                 : name == "--positions"          ? &o.positions
                 : name == "--stamp"              ? &o.stamp
                 : name == "--clear-position"     ? &o.clearPosition
                                                  : nullptr;
    if (flag || name == "--no-symbols" || name == "--no-step" || name == "--no-colour") {
      if (inlineValue) {
        result.error = name + " takes no value";
        return result;
      }
      if (flag) *flag = true;
      if (name == "--no-symbols") o.symbols = false;
      if (name == "--no-step") o.step = false;
      if (name == "--no-colour") o.colourDerived = false;
      continue;
    }

    using Handler = std::optional<std::string> (*)(std::string_view, Options&);
    // Each valued option has either a parser that checks and stores its text or, for the four name
    // options, a plain string field filled below.
    Handler handler = nullptr;
    if (name == "--position") handler = parse_position;
    if (name == "--size") handler = parse_size;
    if (name == "--scale") handler = parse_scale;
    if (name == "--format") handler = parse_format;
    if (name == "--line-thickness") handler = parse_line_thickness;
    if (name == "--font-offset") handler = parse_font_offset;
    if (name == "--layout") handler = parse_layout;
    const bool named =
        name == "--out" || name == "--open" || name == "--save" || name == "--figure";
    if (!handler && !named) {
      result.error = "unknown option " + quoted(arg) + " (see --help)";
      return result;
    }
    // Without =, the next argument is taken as the value whatever it looks like: in --out --list,
    // --list becomes the folder.
    std::string value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      result.error = name + " needs a value (see --help)";
      return result;
    }
    if (handler) {
      if (auto error = handler(value, o)) {
        result.error = *error;
        return result;
      }
    } else {
      if (value.empty()) {
        result.error = name == "--out" ? "--out needs a folder name" : name + " needs a file name";
        return result;
      }
      (name == "--out"      ? o.out
       : name == "--open"   ? o.open
       : name == "--figure" ? o.figure
                            : o.save) = value;
    }
  }
  // Settled after the walk, so --format counts wherever it stands: --figure fig.pdf gives PDF, and
  // adding --format svg gives SVG.
  if (o.figure) o.figureFormat = o.formatGiven ? o.format : format_of_name(*o.figure);
  // Options that change only the pictures are refused without them, rather
  // than left to do nothing.
  if (o.open && o.monoclinic)
    result.error = "--monoclinic cannot go with --open: the construction file names the system";
  else if (o.complete && !o.out && !o.figure)
    result.error =
        "--complete draws the pictures: give --out DIR or --figure FILE as well (see --help)";
  else if (o.layout && !o.figure)
    result.error = "--layout goes with --figure: it lays the figure out";
  else if (!o.colourDerived && !o.complete)
    result.error = "--no-colour goes with --complete: it draws the complete diagram in one ink";
  else if (!o.help && !o.list && !o.out && !o.figure && !o.group && !o.elements && !o.save)
    result.error =
        "nothing to do: give --list, --group, --elements, --out DIR, --figure FILE or --save "
        "FILE (see --help)";
  // The checks above run in order and only the first that applies is reported; the options are
  // still returned alongside the error.
  return result;
}

// The defaults stated here (position 0.1,0.1,0.1, size 800x600, scale 4, line thickness 2, font
// offset 0) repeat the initializers in Options, so a change to one needs the other. The example's
// 3200 x 2400 is 800x600 times scale 4.
std::string help_text() {
  return R"(Usage: tessarin-export [options] [ENTRY...]

Builds a monoclinic or orthorhombic space-group diagram from command entries,
as the program's Symmetry menu would, and prints its equivalent positions or
writes its three projections as PNG, SVG or PDF files, drawn as Save Plots
draws them.
No window is opened.

ENTRY is a complete command entry, applied in order:
  mAP     mirror plane: A = normal axis 1 (a), 2 (b), 3 (c); P = position
          0, 1 (1/4) or 2 (1/2) along it
  gAPG    glide plane: A and P as for a mirror; G = glide direction 1, 2 or 3
          (the first or second in-plane axis, or 3 for the diagonal n-glide),
          or 4 for the d-glide (1/4 along both in-plane axes). A d-glide may
          also stand at P = 3 (1/8), 4 (3/8), 5 (5/8) or 6 (7/8), and only a
          d-glide may; it needs the F centring (L5) entered before it and
          does not exist in the monoclinic system
  rAXYZ   two-fold rotation axis along A through the point X, Y, Z in
          quarters (0, 1, 2); the coordinate along A itself is 0
  sAXYZ   two-fold screw axis (2_1), as for a rotation axis
  i0XYZ   inversion centre at X, Y, Z in quarters
  LC      lattice centring: C = 0 P, 1 A, 2 B, 3 C, 4 I, 5 F
In the monoclinic system the axis A of m, g, r and s entries is always 2 (b),
and only P (L0) and C (L3) centring exist.

Options:
  --monoclinic          build in the monoclinic system (default orthorhombic)
  --position X,Y,Z      the general position (default 0.1,0.1,0.1), set before
                        any entry
  --clear-position      move the general position, after --position and
                        --open and the entries, to the nearest where no two
                        circles overlap and none touches a symmetry element
                        in any view (kept when it is clear already); names
                        the position used on standard error
  --list                print the equivalent positions, one per line: x y z h,
                        h being 1 or -1 (-1: reached by a mirror, glide or
                        inversion)
  --group               print the space group the entries generate:
                          group: <number> <symbol as built>[:1|:2]
                          origin: <x,y,z of the tabulated origin>
                          translation: <x,y,z>  (each translation the
                            elements generate that no centring declares)
                          op: <triplet>  <symbol and location>  (each
                            operation, in the International Tables' order)
  --elements            print the group's symmetry elements, one a line:
                          plane <a|b|c> <location> <glide x,y,z> <letter>
                          axis <a|b|c> <x,y,z, * along it> <0|1/2>
                          centre <x,y,z>
                        each followed by typed or derived
  --open FILE           start from the construction file FILE (.tessarin);
                        the entries given are applied after it
  --save FILE           keep the construction built in FILE
  --out DIR             write ab.png, bc.png and ac.png into DIR (created if
                        missing); existing files of those names are replaced
  --format F            the files' type: png (default), svg or pdf, named
                        ab.svg, ab.pdf and so on; SVG and PDF keep the text as
                        text, and a PDF page is the picture at 300 dpi; an SVG
                        is 160 mm wide (or 247 mm high), an A4 text's width
  --figure FILE         write one figure as FILE: the three views, a key to
                        the symbols they use and the group's symbol and
                        number; of the type --format gives, else the one its
                        name ends in (.png, .svg, .pdf), else PNG
  --layout L            the figure's layout: slide (16:9, 3840 x 2160 as PNG,
                        the default) or page (A4 upright, 300 dpi as PNG)
  --size WxH            main-window size the pictures are scaled from
                        (default 800x600)
  --scale F             saving size factor: 1/2, 1, 2, 3, 4 or 5 (default 4)
  --complete            draw the complete diagram: every symmetry element of
                        the group by the International Tables' conventions,
                        those that follow from the entries in a second ink
  --no-colour           with --complete, everything in one ink
  --positions           draw the equivalent positions
  --no-symbols          hide the symmetry-element symbols
  --no-step             hide the step index
  --stamp               add the date and time under each picture
  --line-thickness N    line thickness 1 to 5 (default 2)
  --font-offset N       font size offset -2 to 2 (default 0)
  --help                show this text

Any error is reported on one line on standard error with exit status 2, and
then no file is written or changed.

Example: P 2/m 2/m 2/m with its positions, as 3200 x 2400 pictures:
  tessarin-export --out pmmm --positions m10 m20 m30 r1000 r2000 r3000 i0000
Example: P 2_1/c (monoclinic), positions only:
  tessarin-export --monoclinic --list s2001 g212 i0000
Example: which group do three glide planes make?
  tessarin-export --group g113 m21 g311
Example: P n m a as one figure for a slide, with its positions:
  tessarin-export --figure pnma.svg --positions g113 m21 g311
)";
}

}  // namespace tessarin::cli
