#pragma once

#include "CoreTypes.h"
#include "Templates/Decay.h"
#include "Templates/EnableIf.h"
#include "Templates/IsEnum.h"
#include "Templates/RemoveReference.h"

#include <type_traits>

template <typename... Types> struct TAnd : std::conjunction<Types...> {};
template <typename... Types> struct TOr : std::disjunction<Types...> {};
template <typename Type> struct TNot : std::negation<Type> {};

template <typename A, typename B> struct TIsSame { enum { Value = std::is_same<A, B>::value }; };
template <typename T> struct TIsPointer { enum { Value = std::is_pointer<T>::value }; };
template <typename T> struct TIsArithmetic { enum { Value = std::is_arithmetic<T>::value }; };
template <typename T> struct TIsIntegral { enum { Value = std::is_integral<T>::value }; };
template <typename T> struct TIsFloatingPoint { enum { Value = std::is_floating_point<T>::value }; };
template <typename T> struct TIsSigned { enum { Value = std::is_signed<T>::value }; };
template <typename T> struct TIsClass { enum { Value = std::is_class<T>::value }; };
template <typename T> struct TIsConst { enum { Value = std::is_const<T>::value }; };
template <typename T> struct TIsFunction { enum { Value = std::is_function<T>::value }; };
template <typename T> struct TIsPODType { enum { Value = std::is_trivial<T>::value && std::is_standard_layout<T>::value }; };
template <typename T> struct TIsTriviallyDestructible { enum { Value = std::is_trivially_destructible<T>::value }; };
template <typename T> struct TIsTriviallyCopyConstructible { enum { Value = std::is_trivially_copy_constructible<T>::value }; };
template <typename T> struct TIsTriviallyCopyAssignable { enum { Value = std::is_trivially_copy_assignable<T>::value }; };
template <typename T> struct TIsLValueReferenceType { enum { Value = std::is_lvalue_reference<T>::value }; };
template <typename T> struct TIsRValueReferenceType { enum { Value = std::is_rvalue_reference<T>::value }; };
template <typename T> struct TIsReferenceType { enum { Value = std::is_reference<T>::value }; };
template <typename From, typename To> struct TPointerIsConvertibleFromTo { enum { Value = std::is_convertible<From*, To*>::value }; };
template <typename Derived, typename Base> struct TIsDerivedFrom { enum { IsDerived = std::is_base_of<Base, Derived>::value, Value = IsDerived }; };
template <typename T, typename... Args> struct TIsConstructible { enum { Value = std::is_constructible<T, Args...>::value }; };

template <typename T> struct TRemoveConst { typedef std::remove_const_t<T> Type; };
template <typename T> struct TRemoveCV { typedef std::remove_cv_t<T> Type; };
template <typename T> struct TRemovePointer { typedef std::remove_pointer_t<T> Type; };
template <typename T> struct TUnderlyingType { typedef std::underlying_type_t<T> Type; };

template <bool Predicate, typename TrueClass, typename FalseClass>
struct TChooseClass
{
	typedef std::conditional_t<Predicate, TrueClass, FalseClass> Result;
};

// Parameter passing helper: small arithmetic, pointer and enum types by value, the rest by const reference.
template <typename T>
struct TCallTraits
{
	typedef T ValueType;
	typedef T& Reference;
	typedef const T& ConstReference;
	typedef std::conditional_t<std::is_arithmetic<T>::value || std::is_pointer<T>::value || std::is_enum<T>::value, const T, const T&> ParamType;
	typedef ParamType ConstPointerType;
};

// Types whose default value is all zero bytes and that may be moved with a plain memory copy.
template <typename T> struct TIsZeroConstructType { enum { Value = std::is_enum<T>::value || std::is_arithmetic<T>::value || std::is_pointer<T>::value }; };
template <typename T> struct TIsContiguousContainer { enum { Value = false }; };
template <typename T, SIZE_T N> struct TIsContiguousContainer<T[N]> { enum { Value = true }; };
