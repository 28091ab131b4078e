#include "console/edit_field_keys.h"

#include <gtest/gtest.h>

namespace {

Key special(int number) {
    return std::string{'\0', static_cast<char>(number)};
}

TEST(EditFieldKeys, KeysMeanWhatTheEditorDoesWithThem) {
    struct Case {
        Key key;
        FieldKey meaning;
    };
    const Case cases[] = {
        {"\r", FieldKey::Leave},          {"\x1b", FieldKey::Leave},        {"\t", FieldKey::Leave},
        {special(59), FieldKey::Leave},   {special(68), FieldKey::Leave},   {special(84), FieldKey::Leave},
        {special(93), FieldKey::Leave},   {special(72), FieldKey::Leave},   {special(80), FieldKey::Leave},
        {special(73), FieldKey::Leave},   {special(81), FieldKey::Leave},   {special(71), FieldKey::Home},
        {special(79), FieldKey::End},     {special(75), FieldKey::Left},    {special(77), FieldKey::Right},
        {special(82), FieldKey::Insert},  {special(83), FieldKey::Delete},  {"\b", FieldKey::BackSpace},
        {" ", FieldKey::Character},       {"a", FieldKey::Character},       {"ｱ", FieldKey::Character},
        {"漢", FieldKey::Character},      {"\x01", FieldKey::Ignored},      {"\x1f", FieldKey::Ignored},
        {"\n", FieldKey::Ignored},        {special(58), FieldKey::Ignored}, {special(69), FieldKey::Ignored},
        {special(94), FieldKey::Ignored}, {special(76), FieldKey::Ignored},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classifyFieldKey(c.key), c.meaning)
            << "key of " << c.key.size() << " bytes, last "
            << static_cast<int>(static_cast<unsigned char>(c.key.back()));
    }
}

}  // namespace
