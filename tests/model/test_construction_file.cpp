// Construction files: what is written, what reads back, what is refused.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/construction.hpp"
#include "model/construction_file.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

// One thing a user did to the record.
struct Step {
  enum class Kind { Entry, Undo, Move, Open } kind;
  std::string entry;          // Entry
  float x = 0, y = 0, z = 0;  // Move
};
Step E(const char* entry) { return {Step::Kind::Entry, entry}; }
Step Undo() { return {Step::Kind::Undo, ""}; }
Step Move(float x, float y, float z) { return {Step::Kind::Move, "", x, y, z}; }
// A rotation begun and its axis answered; the chain is still open.
Step Open() { return {Step::Kind::Open, ""}; }

void take(Module1& m, const Step& s) {
  switch (s.kind) {
    case Step::Kind::Entry: ASSERT_TRUE(apply_entry(m, s.entry)) << s.entry; break;
    case Step::Kind::Undo: ASSERT_TRUE(undo(m)); break;
    case Step::Kind::Move: ASSERT_TRUE(set_general_position(m, s.x, s.y, s.z)); break;
    case Step::Kind::Open:
      ASSERT_TRUE(begin_entry(m, Element::Rotation));
      if (!is_monoclinic(m)) answer_axis(m, 3);
      break;
  }
}

std::vector<test::Op> operations(const Module1& m) {
  std::vector<test::Op> out;
  for (Integer i = 1; i <= m.nsym; ++i) {
    EXPECT_TRUE(test::off_diagonal_zero(m, i));
    out.push_back(test::operation(m, i));
  }
  return out;
}

std::vector<std::string> complete_entries(const Module1& m) {
  std::vector<std::string> out;
  for (const std::string& e : test::entries(m))
    if (entry_complete(e)) out.push_back(e);
  return out;
}

std::array<std::uint32_t, 3> general_bits(const Module1& m) {
  return {std::bit_cast<std::uint32_t>(m.pos[1][1]), std::bit_cast<std::uint32_t>(m.pos[2][1]),
          std::bit_cast<std::uint32_t>(m.pos[3][1])};
}

// What the file carries and what its steps build from it.
void expect_same_construction(const Module1& got, const Module1& want) {
  EXPECT_EQ(got.aa, want.aa);
  EXPECT_EQ(general_bits(got), general_bits(want));
  EXPECT_EQ(test::entries(got), complete_entries(want));
  EXPECT_EQ(operations(got), operations(want));
  EXPECT_EQ(test::positions(got), test::positions(want));
  EXPECT_EQ(got.prev, want.prev);
  EXPECT_EQ(got.cent, want.cent);
  EXPECT_EQ(got.sym, want.sym);
  EXPECT_EQ(got.eqpos, want.eqpos);
}

// A record with a construction of its own and nothing at the start-up values,
// to read files into.
Module1 busy_record() {
  Module1 m;
  set_lattice_system(m, true);
  EXPECT_TRUE(set_general_position(m, 0.7, 0.6, 0.5));
  EXPECT_TRUE(apply_entry(m, "L3"));
  EXPECT_TRUE(apply_entry(m, "m20"));
  m.sym = 0;
  m.eqpos = 1;
  m.showcommands = 1;
  set_canvas_geometry(m, 1000, 700);
  m.pf = 3;
  m.linethickness = 5;
  m.ifont = 6;
  m.ipf = 1;
  m.istamp = false;
  m.istep = false;
  m.psettings = "tray 2";
  m.version = "3.30";
  return m;
}

// Everything a refused file must leave as it was.
void expect_unchanged(const Module1& m, const Module1& before) {
  EXPECT_TRUE(test::same_state(m, before));
  EXPECT_EQ(write_construction(m), write_construction(before));
  EXPECT_EQ(m.showcommands, before.showcommands);
  EXPECT_EQ(m.canvaswidth, before.canvaswidth);
  EXPECT_EQ(m.linethickness, before.linethickness);
}

TEST(ConstructionFile, WritesOneFactALine) {
  // P 2₁/c with a moved general position, positions shown, and a screw axis
  // being entered that is not finished and so not kept.
  Module1 m;
  set_lattice_system(m, true);
  ASSERT_TRUE(set_general_position(m, 0.3, -0.05, 0.12345));
  for (const char* e : {"s2001", "g212", "i0000"}) ASSERT_TRUE(apply_entry(m, e));
  m.eqpos = 1;
  ASSERT_TRUE(begin_entry(m, Element::Screw));
  EXPECT_EQ(write_construction(m),
            "tessarin construction 1\n"
            "system monoclinic\n"
            "position 0.3 -0.05 0.12345\n"
            "entry s2001\n"
            "entry g212\n"
            "entry i0000\n"
            "symbols on\n"
            "positions on\n");
}

TEST(ConstructionFile, ReadBackGivesTheSameConstruction) {
  const struct {
    const char* name;
    bool monoclinic;
    std::vector<Step> steps;
  } cases[] = {
      {"empty", false, {}},
      {"every orthorhombic kind",
       false,
       {E("m10"), E("g212"), E("r3210"), E("s1010"), E("i0000"), E("L4")}},
      {"glides of every direction", false, {E("g113"), E("g301"), E("g222")}},
      {"F centring", false, {E("m30"), E("L5")}},
      {"d-glides", false, {E("L5"), E("g134"), E("g204"), Undo(), E("g364"), E("i0111")}},
      {"P 2_1/c", true, {E("s2001"), E("g212"), E("i0000")}},
      {"C 2/m", true, {E("L3"), E("m20"), E("r2000")}},
      {"monoclinic, every kind",
       true,
       {E("m21"), E("g201"), E("r2100"), E("s2102"), E("i0111"), E("L0")}},
      {"centring replaced", false, {E("L3"), E("m10"), E("r3000"), E("L5")}},
      {"centring replaced, monoclinic", true, {E("L3"), E("s2001"), E("L0")}},
      // Replacing a centring regenerates the positions from the general
      // position; near the cell edges that gives fewer copies than building
      // straight through would.
      {"centring replaced near the edges",
       false,
       {Move(0.02f, 0.97f, 0.5f), E("L3"), E("m10"), E("m20"), E("L4")}},
      {"moved general position", false, {Move(0.3f, 0.05f, 0.8f), E("g113"), E("m21"), E("g303")}},
      {"position moved after the elements",
       false,
       {E("g212"), E("m10"), E("m20"), Move(0.05f, 0.05f, 0.05f)}},
      {"position moved between the elements",
       false,
       {E("g212"), E("m10"), Move(0.05f, 0.05f, 0.05f), E("m20")}},
      {"undo in the middle",
       true,
       {Move(0.95f, 0.02f, 0.5f), E("m21"), E("r2100"), E("L3"), Undo(), E("g212"), E("i0000")}},
      {"chain left open", false, {E("m10"), E("L1"), Open()}},
      {"awkward coordinates", false, {Move(-0.0f, 1e-40f, 123456.79f), E("i0111")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Module1 m;
    set_lattice_system(m, c.monoclinic);
    for (const Step& s : c.steps) take(m, s);
    m.sym = c.monoclinic ? 0 : 1;
    m.eqpos = c.monoclinic ? 1 : 0;
    const std::string text = write_construction(m);

    Module1 read = busy_record();
    const Module1 kept = read;
    const LoadResult r = read_construction(text, read);
    ASSERT_TRUE(r) << r.message << "\n" << text;
    expect_same_construction(read, m);
    EXPECT_EQ(write_construction(read), text);
    // What the file does not carry stays the reader's.
    EXPECT_EQ(read.canvaswidth, kept.canvaswidth);
    EXPECT_EQ(read.canvasheight, kept.canvasheight);
    EXPECT_EQ(read.xbord, kept.xbord);
    EXPECT_EQ(read.pf, kept.pf);
    EXPECT_EQ(read.linethickness, kept.linethickness);
    EXPECT_EQ(read.ifont, kept.ifont);
    EXPECT_EQ(read.ipf, kept.ipf);
    EXPECT_EQ(read.istamp, kept.istamp);
    EXPECT_EQ(read.istep, kept.istep);
    EXPECT_EQ(read.psettings, kept.psettings);
    EXPECT_EQ(read.showcommands, kept.showcommands);
    EXPECT_EQ(read.version, kept.version);
  }
}

TEST(ConstructionFile, ThePositionLineGoesWhereThePositionsWereRegenerated) {
  // Moved between the second and third entries: only that place rebuilds the
  // same list, and it is where the file puts the line.
  Module1 m;
  for (const Step& s : {E("g212"), E("m10"), Move(0.05f, 0.05f, 0.05f), E("m20")}) take(m, s);
  const std::string text = write_construction(m);
  EXPECT_NE(text.find("entry m10\nposition 0.05 0.05 0.05\nentry m20\n"), std::string::npos)
      << text;

  Module1 first;
  ASSERT_TRUE(
      read_construction("tessarin construction 1\nsystem orthorhombic\nposition 0.05 0.05 0.05\n"
                        "entry g212\nentry m10\nentry m20\n",
                        first));
  EXPECT_NE(test::positions(first), test::positions(m));  // the place matters
}

TEST(ConstructionFile, RandomHistoriesReadBackExactly) {
  // Undo, moves of the general position, replaced centrings and abandoned
  // chains in any mix: the file always reads back, to the same record.
  std::mt19937 rng(20240611);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  const std::vector<std::string> orthorhombic = {
      "m10",   "m21",   "m32",   "g113",  "g212",  "g301", "r1012", "r2100", "r3210", "s1010",
      "s2102", "s3120", "i0000", "i0121", "i0212", "L1",   "L2",    "L3",    "L4",    "L5"};
  const std::vector<std::string> monoclinic = {"m20",   "m21",   "g212",  "g201",  "r2100", "r2001",
                                               "s2001", "s2102", "i0000", "i0111", "L3",    "L0"};
  const float coordinates[] = {0.1f, 0.0f, 0.02f, 0.5f, 0.96f, -0.05f, 1.04f, 0.3f};
  for (int walk = 0; walk < 400; ++walk) {
    const bool mono = pick(2) == 1;
    Module1 m;
    set_lattice_system(m, mono);
    const std::vector<std::string>& entries = mono ? monoclinic : orthorhombic;
    std::string history;
    for (std::size_t n = pick(25); n > 0; --n) {
      switch (pick(8)) {
        case 0:
          (void)undo(m);
          history += " undo";
          break;
        case 1:
          (void)set_general_position(m, coordinates[pick(8)], coordinates[pick(8)],
                                     coordinates[pick(8)]);
          history += " move";
          break;
        case 2:
          if (begin_entry(m, Element::Glide)) abandon_entry(m);
          break;
        default: {
          const std::string& e = entries[pick(entries.size())];
          if (apply_entry(m, e)) history += " " + e;
        }
      }
    }
    m.sym = static_cast<Integer>(pick(2));
    m.eqpos = static_cast<Integer>(pick(2));
    SCOPED_TRACE(history);
    const std::string text = write_construction(m);
    Module1 read = busy_record();
    const LoadResult r = read_construction(text, read);
    ASSERT_TRUE(r) << r.message << "\n" << text;
    expect_same_construction(read, m);
    if (testing::Test::HasFailure()) break;
  }
}

TEST(ConstructionFile, CoordinatesKeepEverySinglePrecisionValue) {
  std::vector<float> values = {0.1f,
                               -0.0f,
                               0.0f,
                               1.0f / 3.0f,
                               std::numeric_limits<float>::max(),
                               -std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(),
                               16777217.0f};
  std::mt19937 rng(7);
  while (values.size() < 600) {
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    if (std::isfinite(f)) values.push_back(f);
  }
  for (std::size_t i = 0; i + 2 < values.size(); i += 3) {
    Module1 m;
    ASSERT_TRUE(set_general_position(m, values[i], values[i + 1], values[i + 2]));
    const std::string text = write_construction(m);
    Module1 read;
    ASSERT_TRUE(read_construction(text, read)) << text;
    EXPECT_EQ(general_bits(read), general_bits(m)) << text;
  }
}

TEST(ConstructionFile, ReadsWhatATeacherTypes) {
  // All of these describe P m with the position (0.25, 0.5, 0.1), symbols
  // off and positions on.
  Module1 want;
  ASSERT_TRUE(set_general_position(want, 0.25, 0.5, 0.1));
  ASSERT_TRUE(apply_entry(want, "m10"));
  ASSERT_TRUE(apply_entry(want, "L3"));
  want.sym = 0;
  want.eqpos = 1;
  const std::string body =
      "system orthorhombic\nposition 0.25 0.5 0.1\nentry m10\nentry L3\nsymbols off\n"
      "positions on\n";
  const std::string header = "tessarin construction 1\n";
  const std::string cases[] = {
      header + body,
      "\xEF\xBB\xBF" + header + body,
      "tessarin construction 1\r\nsystem orthorhombic\r\nposition 0.25 0.5 0.1\r\n"
      "entry m10\r\nentry L3\r\nsymbols off\r\npositions on",  // CR LF, no final line end
      "# P m for Tuesday's class\n\n  tessarin\tconstruction  01 \n# the cell\n"
      "system orthorhombic   # no β\n\tposition +.25 0.50 1e-1\n"
      "entry m10 # mirror normal to a\n\nentry L3\n# étude\nsymbols off\npositions on\n",
      header +
          "positions on\nsymbols off\nsystem orthorhombic\nposition 0.25 0.5 0.1\n"
          "entry m10\nentry L3\n",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    Module1 read = busy_record();
    const LoadResult r = read_construction(text, read);
    ASSERT_TRUE(r) << r.message;
    expect_same_construction(read, want);
  }

  // A line left out takes the start-up value, whatever the record had.
  Module1 read = busy_record();
  ASSERT_TRUE(read_construction("tessarin construction 1\nsystem orthorhombic\nentry m10\n", read));
  Module1 startup;
  ASSERT_TRUE(apply_entry(startup, "m10"));
  expect_same_construction(read, startup);
}

TEST(ConstructionFile, RefusedFilesNameTheLineAndChangeNothing) {
  const std::string head = "tessarin construction 1\nsystem orthorhombic\n";
  std::string manyMirrors = head;
  for (int i = 0; i < kMaxOperations; ++i) manyMirrors += "entry m10\n";
  const struct {
    const char* name;
    std::string text;
    std::size_t line;
    const char* says;
  } cases[] = {
      {"empty", "", 1, "empty"},
      {"byte order mark alone", "\xEF\xBB\xBF", 1, "empty"},
      {"comments only", "# nothing\n\n# yet\n", 3, "ends without"},
      {"no header", "system orthorhombic\nentry m10\n", 1, "not a Tessarin construction"},
      {"another kind of file", "tessarin drawing 1\n", 1, "not a Tessarin construction"},
      {"newer version", "tessarin construction 2\nsystem cubic\n", 1, "newer"},
      {"much newer version", "tessarin construction 99999999999999999999 plus\n", 1, "newer"},
      {"version not a number", "tessarin construction 1.0\n", 1, "\"1.0\" is not a format"},
      {"version zero", "tessarin construction 0\n", 1, "0 is not a format"},
      {"header with more", "tessarin construction 1 extra\n", 1, "first line must read"},
      {"second header", head + "tessarin construction 1\n", 3, "second"},
      {"no system", "tessarin construction 1\n\nentry m10\n", 1, "no \"system\" line"},
      {"unknown keyword", head + "sytem monoclinic\n", 3, "unknown keyword \"sytem\""},
      // Outside text is quoted so that it cannot reorder or lengthen the message.
      {"keyword that reverses the text", head + "sy\xE2\x80\xAEmetsys x\n", 3,
       "unknown keyword \"sy\\u202Emetsys\""},
      {"a thousand-digit version", "tessarin construction " + std::string(1000, '9') + "\n", 1,
       "format 999999999999\u2026, newer"},
      {"keywords are lower case", "tessarin construction 1\nSystem orthorhombic\n", 2,
       "unknown keyword"},
      {"unknown system", "tessarin construction 1\nsystem cubic\n", 2,
       "orthorhombic or monoclinic"},
      {"second system", head + "system monoclinic\n", 3,
       "a second \"system\" line (the first is line 2)"},
      {"system after the entries", "tessarin construction 1\nentry m10\nsystem monoclinic\n", 3,
       "must come before"},
      {"two coordinates", head + "position 0.1 0.1\n", 3, "three numbers"},
      {"decimal comma", head + "position 0,3 0.1 0.1\n", 3, "with a point"},
      {"nan", head + "position nan 0.1 0.1\n", 3, "\"nan\" is not a number"},
      {"infinity", head + "position 0.1 inf 0.1\n", 3, "\"inf\" is not a number"},
      {"hexadecimal", head + "position 0.1 0.1 0x1\n", 3, "not a number"},
      {"two signs", head + "position --1 0.1 0.1\n", 3, "not a number"},
      {"a point alone", head + "position . 0.1 0.1\n", 3, "not a number"},
      {"too large for single precision", head + "position 1e39 0 0\n", 3, "too large"},
      {"too large for any number", head + "position 0 -1e400 0\n", 3, "too large"},
      {"second position", head + "position 0 0 0\nentry m10\nposition 0 0 0\n", 5, "second"},
      {"entry without its text", head + "entry\n", 3, "one entry"},
      {"two entries on a line", head + "entry m10 m20\n", 3, "one entry"},
      {"entry not in the system", "tessarin construction 1\nsystem monoclinic\nentry m10\n", 3,
       "monoclinic"},
      {"centring not in the system",
       "tessarin construction 1\nsystem monoclinic\nentry m20\nentry L4\n", 4, "only P"},
      {"entry too short", head + "entry m1\n", 3, "has 2 characters"},
      {"not an element", head + "entry q10\n", 3, "not a symmetry element"},
      {"entry in wide digits", head + "entry m\xEF\xBC\x91\xEF\xBC\x90\n", 3, "not an entry"},
      {"too many operations", manyMirrors, 2 + kMaxOperations, "the limit is 20"},
      {"switch not on or off", head + "symbols yes\n", 3, "on or off"},
      {"coordinates for a switch", head + "positions 0.1 0.1 0.1\n", 3, "on or off"},
      {"second switch", head + "symbols on\nsymbols off\n", 4, "second"},
      {"old Mac line ends", "tessarin construction 1\rsystem orthorhombic\r", 1, "carriage return"},
      {"NUL byte", head + std::string("entry m10\0\n", 11), 3, "U+0000"},
      {"Latin-1 comment", head + "# caf\xE9\n", 3, "0xE9"},
      {"overlong UTF-8", head + "# \xC0\xAF\n", 3, "0xC0"},
      {"UTF-16 surrogate", head + "# \xED\xA0\x80\n", 3, "0xED"},
      {"line too long", head + "entry m10\n#" + std::string(kMaxConstructionLineBytes, 'x'), 4,
       "longer than 1024 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Module1 m = busy_record();
    const Module1 before = m;
    const LoadResult r = read_construction(c.text, m);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.line, c.line);
    EXPECT_EQ(r.message.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << r.message;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find_first_of("\r\n"), std::string::npos) << r.message;
    expect_unchanged(m, before);
  }
}

TEST(ConstructionFile, MessagesStayOnOneShortLine) {
  // A keyword with a next-line control (U+0085) and a very long one.
  Module1 m;
  LoadResult r = read_construction(
      "tessarin construction 1\nsystem orthorhombic\nab\xC2\x85"
      "cd 1\n",
      m);
  ASSERT_FALSE(r);
  EXPECT_NE(r.message.find("\"ab\\u0085cd\""), std::string::npos) << r.message;
  r = read_construction("tessarin construction 1\n" + std::string(1000, 'k') + "\n", m);
  ASSERT_FALSE(r);
  EXPECT_LT(r.message.size(), 200u);
}

TEST(ConstructionFile, SizeLimits) {
  const std::string head = "tessarin construction 1\nsystem orthorhombic\nentry m10\n";
  const auto padded = [&](std::size_t size) {
    std::string text = head;
    while (text.size() + 100 <= size) text += "#" + std::string(98, '-') + "\n";
    return text + "#" + std::string(size - text.size() - 1, '-');
  };
  Module1 m;
  ASSERT_TRUE(read_construction(padded(kMaxConstructionFileBytes), m));
  EXPECT_EQ(m.nc, 1);
  ASSERT_TRUE(read_construction(head + "#" + std::string(kMaxConstructionLineBytes - 1, '-'), m));

  // Three lines of head (54 bytes), 654 lines of 100 bytes, then the line
  // that holds the byte too many.
  const LoadResult r = read_construction(padded(kMaxConstructionFileBytes + 1), m);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.line, 658u) << r.message;
  const LoadResult huge = read_construction(std::string(10'000'000, '\n'), m);
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.line, kMaxConstructionFileBytes + 1);
}

}  // namespace
}  // namespace tessarin
