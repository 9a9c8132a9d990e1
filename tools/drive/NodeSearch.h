#pragma once

#include "engine/scene/Node.h"
#include "framework/UIType.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo::Drive {

// The active nodes that a scenario's PATH names, newest page first. A path may begin at any depth and may
// leave out "(Clone)". `a/**/b` is a b anywhere under an a; `a[2]` is the second a; `text:Yes` is a label
// that reads so, and `key:common.ok` one that shows that key's text.
std::vector<Node*> FindNodes(std::string_view path);
// The first of them, or null.
Node* FindNode(std::string_view path);

// What the shown labels on and under the node read.
std::vector<std::string> TextsOf(const Node& node);
// Whether a text is the pattern, in which * stands for anything.
bool TextMatches(const std::string& text, const std::string& pattern);

// The shown nodes from this one down, one to a line.
std::string DescribeTree(const Node& node);

// The kinds of page open besides home, in the order of the kinds.
std::vector<Framework::UIType> PagesOverHome();

} // namespace Tavrelo::Drive
