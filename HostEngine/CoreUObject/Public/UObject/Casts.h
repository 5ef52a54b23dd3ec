#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#include <type_traits>

class UObject;
class UClass;

// The target type with the constness of the source.
template <typename From, typename To>
using TCastResult = std::conditional_t<std::is_const<From>::value, const std::remove_cv_t<To>, std::remove_cv_t<To>>;

// Src as To when it is an object of that class (or a subclass); null otherwise.
template <class To, class From>
TCastResult<From, To>* Cast(From* Src)
{
	if (Src && Src->IsA(std::remove_cv_t<To>::StaticClass()))
	{
		return static_cast<TCastResult<From, To>*>(Src);
	}
	return nullptr;
}

template <class To, class From>
TCastResult<From, To>* ExactCast(From* Src)
{
	if (Src && Src->GetClass() == std::remove_cv_t<To>::StaticClass())
	{
		return static_cast<TCastResult<From, To>*>(Src);
	}
	return nullptr;
}

enum class ECastCheckedType : uint8
{
	NullAllowed,
	NullChecked,
};

template <class To, class From>
TCastResult<From, To>* CastChecked(From* Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	if (!Src)
	{
		check(CheckType == ECastCheckedType::NullAllowed);
		return nullptr;
	}
	TCastResult<From, To>* Result = Cast<To>(Src);
	check(Result);
	return Result;
}
