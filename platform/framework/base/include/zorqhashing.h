#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

// The default hashes of the hash containers. Their values decide where entries land and hence the order of
// iteration, so they are fixed: a 32-bit integer mix, and for 8-byte keys the mix of both halves folded once
// more. Shifts to the right are arithmetic; sums and products wrap.
constexpr std::uint32_t zorqHashMix32(std::int32_t key) {
  std::uint32_t k = static_cast<std::uint32_t>(key);
  auto shiftRight = [](std::uint32_t v, int bits) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(v) >> bits);
  };
  k += ~(k << 15);
  k ^= shiftRight(k, 10);
  k += k << 3;
  k ^= shiftRight(k, 6);
  k += ~(k << 11);
  k ^= shiftRight(k, 16);
  return k;
}

constexpr std::uint32_t zorqHashMix64(std::uint64_t key) {
  std::uint32_t low = zorqHashMix32(static_cast<std::int32_t>(static_cast<std::uint32_t>(key)));
  std::uint32_t high = zorqHashMix32(static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32)));
  std::uint32_t c = low + ~(high << 15);
  auto shiftRight = [](std::uint32_t v, int bits) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(v) >> bits);
  };
  c ^= shiftRight(c, 10);
  c += c << 3;
  c ^= shiftRight(c, 6);
  c += ~(c << 11);
  c ^= shiftRight(c, 16);
  return c;
}

// Hash and equality of a key type. Keys of four or eight bytes hash by their bits (a pointer holding a kernel
// tag is sign-extended, as the tag was); other key types specialise this template.
template <typename K>
struct ZORQHashTraits {
  static std::uint32_t hash(const K& key) {
    static_assert(sizeof(K) == 4 || sizeof(K) == 8, "specialise ZORQHashTraits for this key type");
    if constexpr (sizeof(K) == 4) {
      std::int32_t bits;
      std::memcpy(&bits, &key, 4);
      return zorqHashMix32(bits);
    } else {
      std::uint64_t bits;
      std::memcpy(&bits, &key, 8);
      return zorqHashMix64(bits);
    }
  }
  static bool equal(const K& a, const K& b) { return a == b; }
};
