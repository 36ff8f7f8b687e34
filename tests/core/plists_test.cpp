/*
 * Builds nested property list nodes, checks the XML they write, and reads that text back into a
 * dictionary.
 */
#include "core/plists/plist_node.h"

#include <gtest/gtest.h>

namespace {

using namespace Orvik::Core::Platforms::iOS::Plists;

TEST(PropertyLists, NestAndEscape) {
    PlistDictionary inner;
    inner.Add("A", PlistString("B & <C>"));
    PlistArray array;
    array.Add(inner);
    PlistDictionary outer;
    outer.Add("List", array);

    EXPECT_EQ(outer.ToString(),
              "<dict><key>List</key><array><dict><key>A</key><string>B &amp; &lt;C&gt;</string></dict></array></dict>");
    const PlistDictionary loaded(XmlElement::Parse(outer.ToString()));
    // Contains finds a key at any depth of this tree, here inside a dictionary in an array, but
    // does not match string values.
    EXPECT_TRUE(loaded.Contains("A"));
    EXPECT_FALSE(loaded.Contains("B & <C>"));
}

} // namespace
