/*
 * Checks how shallowCopy and deepCopy treat entries, nested tables and table keys. The fixture
 * fills one source table with plain values, a nested table and an entry keyed by a table, and each
 * test copies it and looks at identity as well as content. Identity matters most here, since a
 * shared table and a copied one hold equal entries until one of them is changed.
 */
#include <gtest/gtest.h>

#include <string>

#include "libs/common/table_copies.h"

namespace tiltwick::libs::common {
namespace {

class TableCopiesTest : public ::testing::Test {
 protected:
  // {name = "ball", speed = 3, lit = true, inner = {depth = 1}, [keyTable] = "by table"}
  void SetUp() override {
    inner->entries[std::string("depth")] = 1.0;
    source->entries[std::string("name")] = std::string("ball");
    source->entries[std::string("speed")] = 3.0;
    source->entries[std::string("lit")] = true;
    source->entries[std::string("inner")] = inner;
    source->entries[keyTable] = std::string("by table");
  }
  TableRef source = makeTable();
  TableRef inner = makeTable();
  // Serves only as a key. It stays empty, so a lookup with it tests which table is the key and not
  // what the table contains.
  TableRef keyTable = makeTable();
};

TEST_F(TableCopiesTest, ShallowCopySharesTablesAndKeepsOtherEntriesOfTheDestination) {
  TableRef destination = makeTable();
  destination->entries[std::string("kept")] = 9.0;
  destination->entries[std::string("speed")] = 1.0;
  const TableRef result = shallowCopy(source, destination);
  EXPECT_EQ(result, destination);
  // The source's five entries plus "kept"; "speed" is in both tables, so it is overwritten from 1
  // to 3 and adds nothing.
  EXPECT_EQ(result->entries.size(), 6u);
  EXPECT_EQ(std::get<double>(*result->find(std::string("kept"))), 9.0);
  EXPECT_EQ(std::get<double>(*result->find(std::string("speed"))), 3.0);
  EXPECT_EQ(tableIn(*result->find(std::string("inner"))), inner);
  EXPECT_EQ(std::get<std::string>(*result->find(keyTable)), "by table");

  // Without a destination the copy goes into a new table.
  const TableRef fresh = shallowCopy(source);
  EXPECT_NE(fresh, source);
  EXPECT_EQ(fresh->entries, source->entries);
}

TEST_F(TableCopiesTest, ShallowCopyWithoutSourceGivesTheDestinationUnchanged) {
  TableRef destination = makeTable();
  destination->entries[1.0] = std::string("one");
  // A null source is accepted and adds nothing, and the destination itself comes back.
  EXPECT_EQ(shallowCopy(nullptr, destination), destination);
  EXPECT_EQ(destination->entries.size(), 1u);
}

TEST_F(TableCopiesTest, DeepCopyGivesEveryTableValueAFreshTableButSharesTableKeys) {
  TableRef destination = makeTable();
  TableRef heldBefore = makeTable();
  heldBefore->entries[std::string("old")] = true;
  destination->entries[std::string("inner")] = heldBefore;
  deepCopy(source, destination);
  const TableRef copied = tableIn(*destination->find(std::string("inner")));
  ASSERT_TRUE(copied);
  EXPECT_NE(copied, inner);
  EXPECT_NE(copied, heldBefore);  // replaced, not merged
  EXPECT_EQ(copied->entries, inner->entries);
  EXPECT_TRUE(destination->find(keyTable));  // the same key table, not a copy of it
  // Changing the original after the copy shows that the two no longer share storage: the copy
  // keeps 1.
  inner->entries[std::string("depth")] = 2.0;
  EXPECT_EQ(std::get<double>(*copied->find(std::string("depth"))), 1.0);
}

TEST_F(TableCopiesTest, DeepCopyOfATableThatHoldsItselfCopiesTheCycleOnce) {
  // Three kinds of cycle: a table holding itself at the top, a child pointing back to its parent,
  // and a child holding itself. Each must lead to the matching copy, never back into the source.
  source->entries[std::string("self")] = source;
  inner->entries[std::string("up")] = source;
  inner->entries[std::string("me")] = inner;
  const TableRef copy = deepCopy(source);
  EXPECT_EQ(tableIn(*copy->find(std::string("self"))), copy);
  const TableRef copiedInner = tableIn(*copy->find(std::string("inner")));
  EXPECT_NE(copiedInner, inner);
  EXPECT_EQ(tableIn(*copiedInner->find(std::string("up"))), copy);
  EXPECT_EQ(tableIn(*copiedInner->find(std::string("me"))), copiedInner);
  // Break the cycles so the sanitizer's leak check sees everything freed.
  copy->clear();
  copiedInner->clear();
  source->clear();
  inner->clear();
}

// Taken with the cycle test, this limits reuse to tables whose copying is still under way further
// up. A table met again beside or below a finished copy is copied afresh, so `inner` gives three
// separate tables.
TEST_F(TableCopiesTest, DeepCopyGivesATableHeldUnderTwoKeysTwoCopies) {
  TableRef holder = makeTable();
  holder->entries[std::string("deeper")] = inner;
  source->entries[std::string("twin")] = inner;     // inner also under "inner"
  source->entries[std::string("holder")] = holder;  // and once more, a level down
  const TableRef copy = deepCopy(source);
  const TableRef copies[] = {tableIn(*copy->find(std::string("inner"))),
                             tableIn(*copy->find(std::string("twin"))),
                             tableIn(*tableIn(*copy->find(std::string("holder")))->find(std::string("deeper")))};
  for (const TableRef& one : copies) {
    ASSERT_TRUE(one);
    EXPECT_NE(one, inner);
    EXPECT_EQ(one->entries, inner->entries);
  }
  EXPECT_NE(copies[0], copies[1]);
  EXPECT_NE(copies[0], copies[2]);
  EXPECT_NE(copies[1], copies[2]);
  // A write to one copy must not show in the other two, which keep 1.
  copies[0]->entries[std::string("depth")] = 5.0;
  EXPECT_EQ(std::get<double>(*copies[1]->find(std::string("depth"))), 1.0);
  EXPECT_EQ(std::get<double>(*copies[2]->find(std::string("depth"))), 1.0);
}

}  // namespace
}  // namespace tiltwick::libs::common
