#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <tuple>

// A fixed set of values. The two-element form names its members Key and Value, which is what TPair and the
// map element type rely on.
template <typename... Types>
struct TTuple
{
	TTuple() = default;

	template <typename... ArgTypes, typename = std::enable_if_t<sizeof...(ArgTypes) == sizeof...(Types) && (sizeof...(Types) > 0)>>
	explicit TTuple(ArgTypes&&... Args) : Storage(Forward<ArgTypes>(Args)...) {}

	template <int32 Index> auto& Get() & { return std::get<Index>(Storage); }
	template <int32 Index> const auto& Get() const& { return std::get<Index>(Storage); }

	static constexpr int32 Num() { return sizeof...(Types); }

	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::apply([&](const auto&... Values) -> decltype(auto) { return Func(Forward<ArgTypes>(Args)..., Values...); }, Storage);
	}

	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::apply([&](const auto&... Values) -> decltype(auto) { return Func(Values..., Forward<ArgTypes>(Args)...); }, Storage);
	}

	friend bool operator==(const TTuple& Lhs, const TTuple& Rhs) { return Lhs.Storage == Rhs.Storage; }
	friend bool operator!=(const TTuple& Lhs, const TTuple& Rhs) { return !(Lhs == Rhs); }
	friend bool operator<(const TTuple& Lhs, const TTuple& Rhs) { return Lhs.Storage < Rhs.Storage; }

private:
	std::tuple<Types...> Storage;
};

template <typename KeyType, typename ValueType>
struct TTuple<KeyType, ValueType>
{
	KeyType Key;
	ValueType Value;

	TTuple() : Key(), Value() {}

	template <typename KeyArgType, typename ValueArgType>
	TTuple(KeyArgType&& InKey, ValueArgType&& InValue)
		: Key(Forward<KeyArgType>(InKey)), Value(Forward<ValueArgType>(InValue))
	{
	}

	template <int32 Index> auto& Get() &
	{
		static_assert(Index == 0 || Index == 1, "Tuple index out of range");
		if constexpr (Index == 0) { return Key; } else { return Value; }
	}

	template <int32 Index> const auto& Get() const&
	{
		static_assert(Index == 0 || Index == 1, "Tuple index out of range");
		if constexpr (Index == 0) { return Key; } else { return Value; }
	}

	static constexpr int32 Num() { return 2; }

	friend bool operator==(const TTuple& Lhs, const TTuple& Rhs) { return Lhs.Key == Rhs.Key && Lhs.Value == Rhs.Value; }
	friend bool operator!=(const TTuple& Lhs, const TTuple& Rhs) { return !(Lhs == Rhs); }
	friend bool operator<(const TTuple& Lhs, const TTuple& Rhs)
	{
		if (Lhs.Key < Rhs.Key) { return true; }
		if (Rhs.Key < Lhs.Key) { return false; }
		return Lhs.Value < Rhs.Value;
	}
	friend uint32 GetTypeHash(const TTuple& Tuple) { return HashCombine(GetTypeHash(Tuple.Key), GetTypeHash(Tuple.Value)); }
};

template <typename KeyType, typename ValueType>
using TPair = TTuple<KeyType, ValueType>;

template <typename... Types>
TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
	return TTuple<std::decay_t<Types>...>(Forward<Types>(Args)...);
}
