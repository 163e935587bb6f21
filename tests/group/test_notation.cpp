// The operations as the International Tables list them, for groups built
// from entries, and the notation's pieces.
#include <gtest/gtest.h>

#include <array>
#include <gemmi/symmetry.hpp>
#include <string>
#include <vector>

#include "group/identify.hpp"
#include "group/symbols.hpp"
#include "group/symop.hpp"
#include "model/construction.hpp"

namespace tessarin {
namespace {

struct Listing {
  const char* name;
  std::vector<const char*> entries;
  bool monoclinic;
  const char* centring;
  std::vector<std::string> operations;  // "triplet | symbol", in the Tables' order
};

// Each listing as printed in the Tables' symmetry-operations block.
const Listing kListings[] = {
    {"P 1 21/c 1",
     {"s2001", "i0000"},
     true,
     "(0,0,0)+",
     {"x, y, z | 1", "-x, y+1/2, -z+1/2 | 2(0,½,0) 0,y,¼", "-x, -y, -z | -1 0,0,0",
      "x, -y+1/2, z+1/2 | c x,¼,z"}},
    {"P n m a",
     {"s3100", "s2000", "i0000"},
     false,
     "(0,0,0)+",
     {"x, y, z | 1", "-x+1/2, -y, z+1/2 | 2(0,0,½) ¼,0,z", "-x, y+1/2, -z | 2(0,½,0) 0,y,0",
      "x+1/2, -y+1/2, -z+1/2 | 2(½,0,0) x,¼,¼", "-x, -y, -z | -1 0,0,0",
      "x+1/2, y, -z+1/2 | a x,y,¼", "x, -y+1/2, z | m x,¼,z",
      "-x+1/2, y+1/2, z+1/2 | n(0,½,½) ¼,y,z"}},
    {"C m c m",
     {"L3", "s3000", "r2001", "i0000"},
     false,
     "(0,0,0)+ (½,½,0)+",
     {"x, y, z | 1", "-x, -y, z+1/2 | 2(0,0,½) 0,0,z", "-x, y, -z+1/2 | 2 0,y,¼",
      "x, -y, -z | 2 x,0,0", "-x, -y, -z | -1 0,0,0", "x, y, -z+1/2 | m x,y,¼",
      "x, -y, z+1/2 | c x,0,z", "-x, y, z | m 0,y,z"}},
    {"P b a n:1",
     {"r3000", "r2000", "i0110"},
     false,
     "(0,0,0)+",
     {"x, y, z | 1", "-x, -y, z | 2 0,0,z", "-x, y, -z | 2 0,y,0", "x, -y, -z | 2 x,0,0",
      "-x+1/2, -y+1/2, -z | -1 ¼,¼,0", "x+1/2, y+1/2, -z | n(½,½,0) x,y,0",
      "x+1/2, -y+1/2, z | a x,¼,z", "-x+1/2, y+1/2, z | b ¼,y,z"}},
    {"P b a n:2",
     {"r3110", "r2100", "i0000"},
     false,
     "(0,0,0)+",
     {"x, y, z | 1", "-x+1/2, -y+1/2, z | 2 ¼,¼,z", "-x+1/2, y, -z | 2 ¼,y,0",
      "x, -y+1/2, -z | 2 x,¼,0", "-x, -y, -z | -1 0,0,0", "x+1/2, y+1/2, -z | n(½,½,0) x,y,0",
      "x+1/2, -y, z | a x,0,z", "-x, y+1/2, z | b 0,y,z"}},
    // The Tables' representatives, not the Hall symbol's (-x+1/2, -y, z+1/2).
    {"C m c a",
     {"L3", "s3100", "r1000", "i0000"},
     false,
     "(0,0,0)+ (½,½,0)+",
     {"x, y, z | 1", "-x, -y+1/2, z+1/2 | 2(0,0,½) 0,¼,z", "-x, y+1/2, -z+1/2 | 2(0,½,0) 0,y,¼",
      "x, -y, -z | 2 x,0,0", "-x, -y, -z | -1 0,0,0", "x, y+1/2, -z+1/2 | b x,y,¼",
      "x, -y+1/2, z+1/2 | c x,¼,z", "-x, y, z | m 0,y,z"}},
};

TEST(Notation, OperationsAreListedAsTheTablesListThem) {
  for (const Listing& l : kListings) {
    SCOPED_TRACE(l.name);
    Module1 m;
    set_lattice_system(m, l.monoclinic);
    for (const char* e : l.entries) ASSERT_TRUE(apply_entry(m, e)) << e;
    const GroupReport r = identify_group(m);
    ASSERT_TRUE(r.identified()) << r.problem;
    EXPECT_EQ(r.symbol + (r.origin_choice ? ":" + std::to_string(r.origin_choice) : ""), l.name);
    EXPECT_EQ(r.centring_text, l.centring);
    std::vector<std::string> listed;
    for (const GroupOperation& op : r.operations) listed.push_back(op.triplet + " | " + op.symbol);
    EXPECT_EQ(listed, l.operations);
    // Applied to a point, each operation moves it as its triplet says.
    for (const GroupOperation& op : r.operations) {
      const std::array<double, 3> p{0.1, 0.2, 0.3};
      const std::array<double, 3> want = gemmi::parse_triplet(op.triplet).apply_to_xyz(p);
      const std::array<double, 3> got = apply(op, p);
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << op.triplet;
    }
  }
}

TEST(Notation, ElementsNameScrewAxesAndDoubleGlidePlanes) {
  Module1 cmce;
  for (const char* e : {"L3", "s3100", "r1000", "i0000"}) ASSERT_TRUE(apply_entry(cmce, e));
  std::vector<std::string> elements;
  for (const GroupOperation& op : identify_group(cmce).operations) elements.push_back(op.element);
  // The plane at z = 1/4 carries the b glide and, through the C centring,
  // the a glide: an e plane. The c plane's partner lies elsewhere.
  EXPECT_EQ(elements, (std::vector<std::string>{"1", "2₁", "2₁", "2", "-1", "e", "c", "m"}));

  // With the C centring a plane normal to c carries the glide vector and
  // that vector plus (1/2, 1/2, 0): a mirror stays m (its partner is an n
  // glide), an a glide gets a b glide beside it, an e plane.
  const auto plane = [](const char* entry) {
    Module1 m;
    EXPECT_TRUE(apply_entry(m, "L3"));
    EXPECT_TRUE(apply_entry(m, entry));
    const GroupReport r = identify_group(m);
    return r.operations.size() == 2 ? r.operations[1].element : std::string("?");
  };
  EXPECT_EQ(plane("m30"), "m");
  EXPECT_EQ(plane("g301"), "e");
}

TEST(Notation, Pieces) {
  using namespace group;
  EXPECT_EQ(fraction(12, 24), "1/2");
  EXPECT_EQ(fraction(-6, 24), "-1/4");
  EXPECT_EQ(fraction(0, 24), "0");
  EXPECT_EQ(fraction(24, 24), "1");
  EXPECT_EQ(unicode_fraction(18, 24), "¾");
  EXPECT_EQ(unicode_fraction(3, 24), "⅛");
  EXPECT_EQ(unicode_fraction(5, 24), "5/24");
  EXPECT_EQ(plain_vector({12, 0, 6}), "1/2,0,1/4");
  EXPECT_EQ(centring_text({{12, 12, 0}, {0, 0, 0}, {0, 12, 12}, {12, 0, 12}}),
            "(0,0,0)+ (0,½,½)+ (½,0,½)+ (½,½,0)+");
  EXPECT_EQ(operation_symbol(pure_translation({12, 12, 0})), "t(½,½,0)");
  const Op d = gemmi::parse_triplet("x+1/4, y+1/4, -z");
  EXPECT_EQ(operation_symbol(d), "d(¼,¼,0) x,y,0");
  EXPECT_EQ(triplet(d), "x+1/4, y+1/4, -z");
  EXPECT_EQ(operation_symbol(gemmi::parse_triplet("y, x, z")), "?");
}

}  // namespace
}  // namespace tessarin
