/*
 * Pins the exact number sequence of PortableRandom, which hashes a seed text with MD5 and hands
 * out one byte of the digest per draw. When the 16 bytes are used up, the next draw hashes the
 * digest itself and goes on from there. pos() is the one-based place of the next byte in the
 * current digest, while myStep() counts the places moved on since seeding and does not start over
 * with a new digest. Many tests seed with "abc" to have known bytes, then check ranges, refusals,
 * skipping with step() and restoring from a saved seed and count.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "engine/particles/random_source.h"
#include "libs/portable_random/portable_random.h"

namespace tiltwick::libs {
namespace {

// MD5 of "abc": 90 01 50 98 3c d2 4f b0 d6 96 3f 7d 28 e1 7f 72; of those 16 bytes: af 5d …
constexpr int abcBytes[16] = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                              0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
constexpr int secondDigestFirstByte = 0xaf;
constexpr long long largest = std::numeric_limits<long long>::max();
constexpr long long smallest = std::numeric_limits<long long>::min();

PortableRandom seeded(const char* text = "abc") {
  PortableRandom generator;
  generator.seed(text);
  return generator;
}

void draw(PortableRandom& generator, int times) {
  for (int i = 0; i < times; ++i) generator.randInt();
}

TEST(PortableRandom, DrawsTheBytesOfTheSeedDigestThenOfItsDigest) {
  PortableRandom generator = seeded();
  EXPECT_EQ(generator.randInt(), 144);
  EXPECT_EQ(generator.randInt(), 1);
  EXPECT_EQ(generator.randInt(1, 6), 2);  // ⌊80 × 6 ÷ 256⌋ + 1
  // A draw with bounds uses up one byte like a plain one, so the three draws above leave the
  // generator at index 3.
  for (int i = 3; i < 16; ++i) EXPECT_EQ(generator.randInt(), abcBytes[i]) << "draw " << i + 1;
  // The digest is replaced only when a draw needs a byte past its end, so after 16 draws pos()
  // stands at 17.
  EXPECT_EQ(generator.pos(), 17);
  EXPECT_EQ(generator.randInt(), secondDigestFirstByte);  // the 17th draw re-hashes first
  EXPECT_EQ(generator.pos(), 2);
  EXPECT_EQ(generator.myStep(), 17);
}

// A byte is multiplied by 6, divided by 256, rounded down and raised by 1: 42 gives 252 ÷ 256, so
// 1, and 43 gives 258 ÷ 256, so 2. As 256 is no multiple of 6, the runs are 42 or 43 bytes long.
TEST(PortableRandom, OneToSixCutsTheBytesIntoSixRuns) {
  // Byte runs: 0–42 → 1, 43–85 → 2, 86–127 → 3, 128–170 → 4, 171–213 → 5, 214–255 → 6.
  const auto runOf = [](long long byte) { return byte <= 42 ? 1 : byte <= 85 ? 2 : byte <= 127 ? 3
                                               : byte <= 170 ? 4 : byte <= 213 ? 5 : 6; };
  PortableRandom bytes = seeded("dice"), dice = seeded("dice");
  for (int i = 0; i < 400; ++i) {
    const long long byte = bytes.randInt();
    EXPECT_EQ(dice.randInt(1, 6), runOf(byte)) << "byte " << byte;
  }
}

TEST(PortableRandom, LowAloneAndBothBoundsDefaultAsDocumented) {
  PortableRandom generator = seeded();
  EXPECT_EQ(generator.randInt(10), 144 + 10);       // 10 to 265: the byte itself, moved up
  EXPECT_EQ(generator.randInt(0, 255), 1);          // the whole range gives the byte
  // 80 × 2 ÷ 256 rounds down to 0, which leaves the lower bound, -1.
  EXPECT_EQ(generator.randInt(-1, 0), -1);          // 0x50 is in the lower half
}

TEST(PortableRandom, RangesAtTheLimitsOfTheTypeStayInRange) {
  PortableRandom generator = seeded();
  // A range holds at most 256 values, and this is the highest lower bound whose default upper
  // bound still fits the type. The five draws use the bytes 144, 1, 0x50, 0x98 and 0x3c in turn.
  EXPECT_EQ(generator.randInt(largest - 255), largest - 255 + 144);  // the default hi is the largest
  EXPECT_EQ(generator.randInt(smallest), smallest + 1);
  EXPECT_EQ(generator.randInt(largest - 1, largest), largest - 1);    // 0x50 is in the lower half
  EXPECT_EQ(generator.randInt(smallest, smallest + 255), smallest + 0x98);
  EXPECT_EQ(generator.randInt(largest - 255, largest), largest - 255 + 0x3c);
}

TEST(PortableRandom, GeneratorsWithOneSeedAgreeWhateverRunsBetween) {
  PortableRandom a = seeded("same"), b = seeded("same"), other = seeded("other");
  std::vector<long long> fromA, fromB;
  for (int i = 0; i < 40; ++i) {
    fromA.push_back(a.randInt(0, 99));
    // If generators shared state, these moves would change what a draws next; b later draws
    // without them in between.
    other.randInt();
    other.step(3);
  }
  for (int i = 0; i < 40; ++i) fromB.push_back(b.randInt(0, 99));
  EXPECT_EQ(fromA, fromB);
}

TEST(PortableRandom, RefusalsLeaveTheGeneratorAsItWas) {
  PortableRandom unseeded;
  EXPECT_THROW(unseeded.randInt(), PortableRandomRefusal);
  EXPECT_THROW(unseeded.step(), PortableRandomRefusal);
  EXPECT_EQ(unseeded.pos(), 0);
  EXPECT_FALSE(unseeded.mySeed());

  PortableRandom generator = seeded();
  generator.randInt();
  struct Range {
    long long lo;
    std::optional<long long> hi;  // none: the default, lo + 255
  };
  // Counting both ends, {0, 256} holds 257 values and {-300, 0} holds 301, more than one byte can
  // choose from. Equal bounds are refused as well.
  const Range refused[] = {
      {5, 5}, {0, 256}, {6, 1}, {-300, 0},
      // hi − lo wraps around at the limits of the type, to look like a span of 1 or of −1
      {largest, smallest}, {smallest, largest}, {-2, largest - 1}, {0, smallest},
      // lo + 255 is past the largest number, so the default upper bound does not exist
      {largest - 7, std::nullopt}, {largest - 254, std::nullopt}, {largest, std::nullopt},
  };
  for (Range r : refused) {
    EXPECT_THROW(generator.randInt(r.lo, r.hi), PortableRandomRefusal)
        << r.lo << ".." << (r.hi ? std::to_string(*r.hi) : "default");
  }
  // The one accepted draw accounts for both numbers: a refusal uses up no byte and adds nothing to
  // the count.
  EXPECT_EQ(generator.pos(), 2);
  EXPECT_EQ(generator.myStep(), 1);
  EXPECT_EQ(generator.randInt(), 1);  // the second byte, as if nothing had been asked
}

struct StepCase {
  const char* name;
  int drawsBefore;
  long long n;
  // Above 16 when the step ran past the digest; the next draw then hashes first.
  long long posAfter;
  long long stepAfter;
  // -1 leaves the value unchecked; it cannot be mistaken for a byte, which is 0 to 255.
  int nextValue;  // the value of the next draw without arguments
};

// Each whole 16 in n hashes once and goes back to the front of the new digest; the rest moves
// pos() on without hashing. So 20 is 16 + 4 and ends at 1 + 4 = 5, and 16 after nine draws ends at
// 1, not 10, though the count rises to 25. A negative n hashes nothing and moves by its remainder
// from 0 to 15: -17 moves 15.
TEST(PortableRandom, StepSkipsWholeDigestsAndMovesOnWithinOne) {
  const StepCase cases[] = {
      {"zero changes nothing", 0, 0, 1, 0, abcBytes[0]},
      {"one", 0, 1, 2, 1, abcBytes[1]},
      {"twenty from a fresh seed, as twenty draws", 0, 20, 5, 20, -1},
      {"sixteen after nine starts the next digest", 9, 16, 1, 25, secondDigestFirstByte},
      {"five after fourteen runs past the digest", 14, 5, 20, 19, secondDigestFirstByte},
      {"minus one moves fifteen on", 0, -1, 16, 15, abcBytes[15]},
      {"minus sixteen moves nowhere", 3, -16, 4, 3, abcBytes[3]},
      {"minus seventeen moves fifteen on, no re-hash", 0, -17, 16, 15, abcBytes[15]},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    PortableRandom generator = seeded();
    draw(generator, c.drawsBefore);
    generator.step(c.n);
    EXPECT_EQ(generator.pos(), c.posAfter);
    EXPECT_EQ(generator.myStep(), c.stepAfter);
    if (c.nextValue >= 0) {
      EXPECT_EQ(generator.randInt(), c.nextValue);
    }
  }
}

// This holds from a fresh seed. After nine draws, step(16) would land at the front of the second
// digest, but 16 draws would land on its tenth byte.
TEST(PortableRandom, SteppingFromASeedLandsWhereDrawingWould) {
  PortableRandom stepped = seeded(), drawn = seeded(), defaulted = seeded(), one = seeded();
  stepped.step(20);
  draw(drawn, 20);
  EXPECT_EQ(stepped.randInt(), drawn.randInt());  // the 21st value either way
  defaulted.step();
  one.step(1);
  EXPECT_EQ(defaulted.pos(), one.pos());
  EXPECT_EQ(defaulted.randInt(), one.randInt());
}

TEST(PortableRandom, SeedingMySeedAndSteppingMyStepRestoresAGenerator) {
  PortableRandom original = seeded("resume me");
  draw(original, 37);
  PortableRandom restored;
  restored.seed(*original.mySeed());
  // 37 is 2 × 16 + 5, so this hashes twice and ends at pos 6. The step has to come straight after
  // seeding, in one call, to land where the draws did.
  restored.step(original.myStep());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(restored.randInt(), original.randInt()) << "draw " << i;
}

TEST(PortableRandom, SeedingAgainStartsOver) {
  PortableRandom generator = seeded("first");
  // 21 draws go past the first digest, so seeding has to replace the digest too, not just the
  // place and the count.
  draw(generator, 21);
  generator.seed("abc");
  EXPECT_EQ(generator.myStep(), 0);
  EXPECT_EQ(generator.pos(), 1);
  EXPECT_EQ(*generator.mySeed(), "abc");
  EXPECT_EQ(generator.randInt(), 144);
}

TEST(PortableRandom, RandomizeSeedsWithTheTextOfAProcessDraw) {
  // Both sources start from 7, so the copy's first unit() repeats the draw that randomize takes
  // from process.
  engine::RandomSource process(7), copyOfProcess(7);
  PortableRandom generator;
  generator.randomize(process);
  ASSERT_TRUE(generator.mySeed());
  const double value = std::stod(*generator.mySeed());
  EXPECT_FLOAT_EQ(static_cast<float>(value), copyOfProcess.unit());
  EXPECT_EQ(generator.pos(), 1);
  // The seed text alone is enough to repeat the sequence, without the source it came from.
  PortableRandom fromText = seeded(generator.mySeed()->c_str());
  EXPECT_EQ(fromText.randInt(), generator.randInt());
}

}  // namespace
}  // namespace tiltwick::libs
