/*
 * Checks that documents written to a file by one DocumentStore are read back unchanged by another,
 * and that their fields turn into the expected JSON. The store tests write in an inner block, so
 * the first store is destroyed before a second opens the same file. An inserted document waits for
 * upload until it is marked as uploaded. kEveryType serves both the store and the JSON tests.
 */
#include <gtest/gtest.h>

#include "net/DocumentJson.h"
#include "net/DocumentStore.h"
#include "support/TestApp.h"

namespace {
// The order matters: fields are compared by index, and the expected JSON lists them in the same
// order. The big integer is 2^53 + 1, which a double cannot hold, so a detour through floating
// point would return 9007199254740992.
const StoreFields kEveryType = {
    {"date", StoreValue::Timestamp(1797973803120)},
    {"name", StoreValue::Text("Žluťoučký kůň")},
    {"empty", StoreValue::Text("")},
    {"score", StoreValue::Integer(-1)},
    {"big", StoreValue::Integer(9007199254740993)},
    {"flag", StoreValue::Boolean(true)},
    {"off", StoreValue::Boolean(false)},
};

TEST(DocumentStore, FieldsComeBackWithNameTypeAndValueAfterReopening) {
    // Declared before the stores, so it is destroyed after them.
    TempDir dir;
    auto file = DocumentStore::DefaultFile(dir.path());
    {
        DocumentStore store;
        ASSERT_TRUE(store.Open(file)) << store.error();
        ASSERT_TRUE(store.Insert("gamesData", "first", kEveryType, 1000));
        ASSERT_TRUE(store.Insert("gamesData", "second", {{"n", StoreValue::Integer(2)}}, 2000));
        // The refused insert must also leave the stored document alone: its empty field list would
        // otherwise fail the size check after reopening.
        EXPECT_FALSE(store.Insert("gamesData", "first", {}, 3000)) << "an id is never reused";
    }
    DocumentStore store;
    ASSERT_TRUE(store.Open(file, DocumentStore::Mode::ReadOnly)) << store.error();
    auto doc = store.Get("gamesData", "first");
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->fields.size(), kEveryType.size());
    for (size_t i = 0; i < kEveryType.size(); ++i) {
        EXPECT_EQ(doc->fields[i].name, kEveryType[i].name);
        EXPECT_EQ(StoreTypeName(doc->fields[i].value.type), StoreTypeName(kEveryType[i].value.type))
            << kEveryType[i].name;
        EXPECT_EQ(doc->fields[i].value, kEveryType[i].value) << kEveryType[i].name;
    }
    EXPECT_EQ(doc->fields[2].value, StoreValue::Text("")) << "an empty text is a text";

    auto list = store.List("gamesData").value();
    ASSERT_EQ(list.size(), 2u);
    // The order follows the last argument of Insert: 2000 comes before 1000.
    EXPECT_EQ(list[0].id, "second") << "newest first";
    EXPECT_EQ(list[1].id, "first");
    // A collection nobody wrote to gives an empty list, not a missing result, which value() would
    // throw on.
    EXPECT_TRUE(store.List("other").value().empty());
}

TEST(DocumentStore, UploadStateSurvivesAndNamesAreData) {
    TempDir dir;
    auto file = dir.path() / "d.sqlite";
    // Collection and id travel as bound values, so quotes and SQL in them are just text.
    const std::string collection = "x'); DROP TABLE documents; --";
    const std::string id = "a\"b'c";
    {
        DocumentStore store;
        ASSERT_TRUE(store.Open(file));
        ASSERT_TRUE(store.Insert(collection, id, {{"k", StoreValue::Text("v")}}, 1));
        ASSERT_TRUE(store.Insert("gamesData", "later", {}, 2));
        // Both are listed in the order they were inserted, which here is also the order of their
        // times, 1 and 2.
        EXPECT_EQ(store.PendingUploads(), (std::vector<std::pair<std::string, std::string>>{
                                              {collection, id}, {"gamesData", "later"}}));
        ASSERT_TRUE(store.MarkUploaded(collection, id));
        // A failed attempt only raises the count: after reopening, this document is still pending,
        // with uploadAttempts at 1.
        ASSERT_TRUE(store.CountFailedUpload("gamesData", "later"));
    }
    DocumentStore store;
    ASSERT_TRUE(store.Open(file));
    auto doc = store.Get(collection, id);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->uploaded);
    EXPECT_EQ(store.PendingUploads(),
              (std::vector<std::pair<std::string, std::string>>{{"gamesData", "later"}}));
    EXPECT_EQ(store.Get("gamesData", "later")->uploadAttempts, 1);
}

TEST(DocumentStore, OpeningWithoutCreateLeavesNoFile) {
    TempDir dir;
    DocumentStore store;
    EXPECT_FALSE(store.Open(dir.path() / "missing.sqlite", DocumentStore::Mode::Existing));
    EXPECT_FALSE(store.Open(dir.path() / "missing.sqlite", DocumentStore::Mode::ReadOnly));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing.sqlite"));
    // Both attempts to open failed, so the store has no file and Insert has to report false.
    EXPECT_FALSE(store.Insert("gamesData", "x", {}, 0));
}

TEST(DocumentJson, TypedValuesInFieldOrder) {
    // Integers are sent as JSON strings, which keeps every digit of the big one, and the
    // timestamp's last three digits, 120, become the fraction .120.
    EXPECT_EQ(DocumentJsonBody(kEveryType),
              R"({"fields":{"date":{"timestampValue":"2026-12-22T21:10:03.120Z"},)"
              R"("name":{"stringValue":"Žluťoučký kůň"},"empty":{"stringValue":""},)"
              R"("score":{"integerValue":"-1"},"big":{"integerValue":"9007199254740993"},)"
              R"("flag":{"booleanValue":true},"off":{"booleanValue":false}}})");
    EXPECT_EQ(FormatRfc3339Utc(0), "1970-01-01T00:00:00.000Z");
    // Times before 1970 must round down: -1 ms is second -1 plus 999 ms, whereas division towards
    // zero would give second 0 and -1 ms.
    EXPECT_EQ(FormatRfc3339Utc(-1), "1969-12-31T23:59:59.999Z");
}

TEST(DocumentJson, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    struct Case {
        std::string name, text;
        std::string sentName, sentText;
    };
    // Only the broken bytes are replaced and their neighbours stay: E9 opens a three-byte
    // sequence, but the t after it cannot continue one. In a new case, a letter from a to f right
    // after a hex escape would be read as part of it.
    const Case cases[] = {
        {"stray", "Z\xFFZ", "stray", "Z\uFFFDZ"},
        {"latin1", "\xE9t\xE9", "latin1", "\uFFFDt\uFFFD"},
        {"cut", "k\xC5", "cut", "k\uFFFD"},
        {"n\xE1me", "ok", "n\uFFFDme", "ok"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentJsonBody({{c.name, StoreValue::Text(c.text)}}),
                  R"({"fields":{")" + c.sentName + R"(":{"stringValue":")" + c.sentText + R"("}}})")
            << c.name;
}
}  // namespace
