#pragma once

namespace engine {

class Object;

// Sizes and places the children of every active layout group under o: content-fitting sizes bottom-up,
// then positions top-down.
void LayoutTree(Object& o);

}  // namespace engine
