// How the International Tables write operations: coordinate triplets
// ("-x, y+1/2, -z+1/2"), the geometric symbol with its location
// ("2(0,½,0) 0,y,¼", "c x,¼,z", "-1 0,0,0", "t(½,½,0)") and the centring
// vectors ("(0,0,0)+ (½,½,0)+"). Symbols use the vulgar-fraction characters
// ¼ ½ ¾; triplets and the export text use plain "1/2".
#pragma once

#include <string>
#include <vector>

#include "group/symop.hpp"

namespace tessarin::group {

// num/den reduced: "0", "1/2", "-1/4", "1".
std::string fraction(int num, int den);
// The same with a vulgar-fraction character where one exists ("½", "⅛"),
// else "num/den".
std::string unicode_fraction(int num, int den);
// A vector in 24ths as "1/2,0,0" (plain) or "½,0,0" (unicode), joined by sep.
std::string plain_vector(const Vec& v, const char* sep = ",");
std::string unicode_vector(const Vec& v, const char* sep = ",");

// gemmi's triplet with the Tables' space after each comma: "-x, y+1/2, -z".
std::string triplet(const Op& op);

// The symbol and location of one operation, e.g. "2(0,½,0) 0,y,¼". Each
// operation is named by its own glide or screw vector (a, b, c, n, d; 2 or
// 2(w)), as the symmetry-operation blocks of the Tables do. Operations whose
// rotation part is not diagonal, which no element of this program produces,
// read "?".
std::string operation_symbol(const Op& op);

// The letter of a glide or mirror operation alone ("m", "a", "n", "d", "g"
// for any other glide vector), or empty when `op` is not a reflection.
std::string reflection_letter(const Op& op);

// Position in the Tables' order of the rotation parts: 1, 2z, 2y, 2x, -1,
// mz, my, mx, the order every monoclinic and orthorhombic listing follows in
// its own axes. Other rotation parts come after these.
int ita_rank(const Op::Rot& r);

// "(0,0,0)+ (½,½,0)+"; the vectors are listed in ascending order.
std::string centring_text(const std::vector<Vec>& vectors);

}  // namespace tessarin::group
