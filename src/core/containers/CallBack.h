/*
 * Names the function type that takes one T and returns nothing.
 */
#pragma once

#include <functional>

namespace zorb {

template <class T>
using CallBack = std::function<void(T)>;

}  // namespace zorb
