#pragma once

#include <type_traits>

template <typename T>
struct TDecay
{
	typedef std::decay_t<T> Type;
};
