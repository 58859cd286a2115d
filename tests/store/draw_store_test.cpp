/*
 * Tests DrawStore over an extremes file written from a sample script: updates built by
 * UpdateExtreme, raw Execute, the statement log, and the behaviour when the file cannot be read.
 * SetUp writes date.dat with kExtremesPassword before each test; tests open it with OpenExtremes
 * and a StatementLog, and Value reads one cell back through a fresh RecordSet. Run reports
 * Succeeded, Refused or Failed, while Execute gives zero when its text does not run.
 */
#include "store/draw_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "sample_stores.h"
#include "store/record_set.h"
#include "store/statement_log.h"
#include "store/statements.h"
#include "support/temp_home.h"

namespace pk {
namespace {

using test::TempHome;

class DrawStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // OpenExtremes is given only the folder, and the tests open this date.dat through it.
    ASSERT_TRUE(test::WriteStore(folder.File("date.dat"), kExtremesPassword, test::kSampleExtremesScript));
  }

  // row counts from 0 at the first row; per the record set tests, a row past the end reads as an
  // empty text.
  std::string Value(const std::string& table, const std::string& column, int row) {
    RecordSet records(*store);
    records.Open(table);
    records.MoveFromFirst(row);
    return records.Text(column);
  }

  TempHome folder;
  StatementLog log;
  // The store stays null until a test opens it, so Value may only be called after that.
  std::unique_ptr<DrawStore> store = nullptr;
};

TEST_F(DrawStoreTest, UpdateExtremeWritesTheValueAndLogsTheText) {
  store = DrawStore::OpenExtremes(folder.Path(), &log);
  ASSERT_TRUE(store->IsReadable());
  EXPECT_EQ(store->Run(UpdateExtreme("三码极限", "遗漏极限", "号码组合", "357", "41")), StatementResult::Succeeded);
  // The row keyed 357 is row 2 in the sample, and row 0 keeps its value of 30.
  EXPECT_EQ(Value("三码极限", "遗漏极限", 2), "41");
  EXPECT_EQ(Value("三码极限", "遗漏极限", 0), "30");
  // The log holds the statement text with both the value and the key in single quotes.
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"update 三码极限 set 遗漏极限='41' where 号码组合='357'"});
}

TEST_F(DrawStoreTest, KeyThatMatchesNoRowSucceedsWithoutChanges) {
  store = DrawStore::OpenExtremes(folder.Path(), &log);
  EXPECT_EQ(store->Run(UpdateExtreme("三码极限", "遗漏极限", "号码组合", "999", "41")), StatementResult::Succeeded);
  // All three rows are checked, since a key with no match still reports Succeeded.
  for (int row = 0; row < 3; ++row) EXPECT_NE(Value("三码极限", "遗漏极限", row), "41");
}

TEST_F(DrawStoreTest, TrendExtremeIsStoredUnderItsDigitColumn) {
  store = DrawStore::OpenExtremes(folder.Path(), &log);
  // The text with the bare digit column is not valid SQL...
  EXPECT_EQ(store->Execute("update 五码走势极限 set 12340='25' where 号码组合='111111111'"), 0);
  // ...the built statement quotes it and succeeds.
  EXPECT_EQ(store->Run(UpdateExtreme("五码走势极限", "12340", "号码组合", "111111111", "25")),
            StatementResult::Succeeded);
  EXPECT_EQ(Value("五码走势极限", "12340", 0), "25");
  EXPECT_EQ(Value("五码走势极限", "12345", 0), "12");
  EXPECT_EQ(Value("五码走势极限", "12340", 1), "21");
  // In the logged text only the digit column is double-quoted; the other names stay bare.
  EXPECT_EQ(log.Texts().back(), "update 五码走势极限 set \"12340\"='25' where 号码组合='111111111'");
}

TEST_F(DrawStoreTest, HostileValuesNeverReachTheFile) {
  store = DrawStore::OpenExtremes(folder.Path(), &log);
  // A value or key holding a quote is refused before anything is issued, which is why the log
  // stays empty.
  EXPECT_EQ(store->Run(UpdateExtreme("三码极限", "遗漏极限", "号码组合", "357", "1' where 1=1 or '1")),
            StatementResult::Refused);
  EXPECT_EQ(store->Run(UpdateExtreme("三码极限", "遗漏极限", "号码组合", "357';DELETE FROM 三码极限;--", "41")),
            StatementResult::Refused);
  EXPECT_TRUE(log.Texts().empty());
  // Even a text that reaches the connection runs one statement at most.
  EXPECT_EQ(store->Execute("update 三码极限 set 遗漏极限='1';DELETE FROM 三码极限"), 0);
  RecordSet records(*store);
  records.Open("三码极限");
  // Three rows remain and the first still reads 30, so neither the update nor the delete in that
  // text changed the table.
  EXPECT_EQ(records.RecordCount(), 3);
  EXPECT_EQ(records.Text("遗漏极限"), "30");
}

TEST_F(DrawStoreTest, FailingStatementGivesZero) {
  store = DrawStore::OpenExtremes(folder.Path(), &log);
  // A missing table makes Run fail and an unknown column makes Execute give zero; both are still
  // logged, giving two entries.
  EXPECT_EQ(store->Run(UpdateExtreme("不存在", "遗漏极限", "号码组合", "357", "41")), StatementResult::Failed);
  EXPECT_EQ(store->Execute("update 三码极限 set 没有这列='1' where 号码组合='357'"), 0);
  EXPECT_EQ(log.Texts().size(), 2u);
}

// Files that cannot be read give a store whose reads are empty and whose statements fail,
// and the files are left exactly as they were.
TEST(DrawStoreUnreadableTest, EmptyReadsAndFailingStatements) {
  TempHome folder;
  ASSERT_TRUE(test::WriteStore(folder.File("good.dat"), kExtremesPassword, test::kSampleExtremesScript));
  const std::string good = folder.ReadFile("good.dat");
  // The good file must exceed 2048 bytes so that its 1500-byte prefix is a real truncation.
  ASSERT_GT(good.size(), 2048u);

  struct Case {
    std::string name;
    std::optional<std::string> bytes;  // nullopt: no file
    std::string password;
  };
  // The cases are no file, an empty file, a truncated file, bytes that are no database, a wrong
  // password and an empty one.
  const Case cases[] = {
      {"missing", std::nullopt, std::string(kExtremesPassword)},
      {"empty", std::string(), std::string(kExtremesPassword)},
      {"truncated", good.substr(0, 1500), std::string(kExtremesPassword)},
      {"not a database", std::string(5000, 'x'), std::string(kExtremesPassword)},
      {"wrong password", good, "Mist%=#!,,"},
      {"no password", good, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = "case.dat";
    // The file is removed before every case so that the missing case finds none and each other
    // case starts from its own bytes.
    std::filesystem::remove(folder.File(file));
    if (c.bytes) folder.WriteFile(file, *c.bytes);

    StatementLog log;
    // The store is built directly from path and password, so the password can vary per case.
    DrawStore store(folder.File(file), c.password, &log);
    EXPECT_FALSE(store.IsReadable());
    RecordSet records(store);
    EXPECT_FALSE(records.Open("三码极限"));
    EXPECT_EQ(records.RecordCount(), 0);
    EXPECT_EQ(records.FieldCount(), 0);
    EXPECT_EQ(records.Text("遗漏极限"), "");
    EXPECT_EQ(store.Run(UpdateExtreme("三码极限", "遗漏极限", "号码组合", "357", "41")), StatementResult::Failed);
    EXPECT_EQ(records.DeleteAll(), 0);
    EXPECT_EQ(log.Texts().size(), 2u);  // issued statements are logged even when they fail

    // The store must not create a missing file nor change the bytes of one that exists.
    EXPECT_EQ(folder.Exists(file), c.bytes.has_value());
    if (c.bytes) {
      EXPECT_EQ(folder.ReadFile(file), *c.bytes);
    }
  }
}

}  // namespace
}  // namespace pk
