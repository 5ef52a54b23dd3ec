#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Internationalization.h"
#include "Misc/Optional.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/NameTypes.h"

#include <memory>
#include <type_traits>

class FTextInspector;

namespace ETextFlag
{
	enum Type
	{
		Transient = (1 << 0),
		CultureInvariant = (1 << 1),
		ConvertedProperty = (1 << 2),
		Immutable = (1 << 3),
		InitializedFromString = (1 << 4),
	};
}

namespace ETextComparisonLevel
{
	enum Type
	{
		Default,
		Primary,
		Secondary,
		Tertiary,
		Quaternary,
		Quinary,
	};
}

enum class ETextIdenticalModeFlags : uint8
{
	None = 0,
	DeepCompare = 1 << 0,
	LexicalCompareInvariants = 1 << 1,
};
ENUM_CLASS_FLAGS(ETextIdenticalModeFlags)

enum ERoundingMode
{
	HalfToEven,
	HalfFromZero,
	HalfToZero,
	FromZero,
	ToZero,
	ToNegativeInfinity,
	ToPositiveInfinity,
};

// How numbers are written. The defaults are those of the engine: grouping on, at least one integral digit,
// at most three fractional digits, halves rounded to even.
struct CORE_API FNumberFormattingOptions
{
	FNumberFormattingOptions() = default;

	bool AlwaysSign = false;
	bool UseGrouping = true;
	ERoundingMode RoundingMode = ERoundingMode::HalfToEven;
	int32 MinimumIntegralDigits = 1;
	int32 MaximumIntegralDigits = 324;
	int32 MinimumFractionalDigits = 0;
	int32 MaximumFractionalDigits = 3;

	FNumberFormattingOptions& SetAlwaysSign(bool InValue) { AlwaysSign = InValue; return *this; }
	FNumberFormattingOptions& SetUseGrouping(bool InValue) { UseGrouping = InValue; return *this; }
	FNumberFormattingOptions& SetRoundingMode(ERoundingMode InValue) { RoundingMode = InValue; return *this; }
	FNumberFormattingOptions& SetMinimumIntegralDigits(int32 InValue) { MinimumIntegralDigits = InValue; return *this; }
	FNumberFormattingOptions& SetMaximumIntegralDigits(int32 InValue) { MaximumIntegralDigits = InValue; return *this; }
	FNumberFormattingOptions& SetMinimumFractionalDigits(int32 InValue) { MinimumFractionalDigits = InValue; return *this; }
	FNumberFormattingOptions& SetMaximumFractionalDigits(int32 InValue) { MaximumFractionalDigits = InValue; return *this; }

	bool IsIdentical(const FNumberFormattingOptions& Other) const;

	static const FNumberFormattingOptions& DefaultWithGrouping();
	static const FNumberFormattingOptions& DefaultNoGrouping();
};

class FFormatArgumentValue;
typedef TArray<FFormatArgumentValue> FFormatOrderedArguments;
typedef TMap<FString, FFormatArgumentValue> FFormatNamedArguments;
class FTextFormat;

// Localisable display text. The host has one culture (English formatting rules) and no translations: a
// localised text displays its source string, and keeps its namespace and key for inspection.
class CORE_API FText
{
public:
	FText();
	FText(const FText&) = default;
	FText(FText&&) = default;
	FText& operator=(const FText&) = default;
	FText& operator=(FText&&) = default;

	static const FText& GetEmpty();

	const FString& ToString() const;
	FString BuildSourceString() const;
	bool IsNumeric() const { return ToString().IsNumeric(); }
	bool IsEmpty() const { return ToString().IsEmpty(); }
	bool IsEmptyOrWhitespace() const;

	FText ToLower() const;
	FText ToUpper() const;
	static FText TrimPreceding(const FText& InText);
	static FText TrimTrailing(const FText& InText);
	static FText TrimPrecedingAndTrailing(const FText& InText);

	bool IsTransient() const { return (Flags & ETextFlag::Transient) != 0; }
	bool IsCultureInvariant() const { return (Flags & ETextFlag::CultureInvariant) != 0; }
	bool IsInitializedFromString() const { return (Flags & ETextFlag::InitializedFromString) != 0; }
	bool IsFromStringTable() const { return false; }
	bool ShouldGatherForLocalization() const;

	static FText FromName(const FName& Val);
	static FText FromString(const FString& String);
	static FText FromString(FString&& String);
	static FText AsCultureInvariant(const FString& String);
	static FText AsCultureInvariant(FString&& String);
	static FText AsCultureInvariant(FText Text);

	template <typename T, typename = std::enable_if_t<std::is_arithmetic<T>::value && !std::is_same<T, bool>::value>>
	static FText AsNumber(T Val, const FNumberFormattingOptions* const Options = nullptr)
	{
		if constexpr (std::is_floating_point<T>::value)
		{
			return AsNumberDouble((double)Val, Options);
		}
		else if constexpr (std::is_signed<T>::value)
		{
			return AsNumberInt64((int64)Val, Options);
		}
		else
		{
			return AsNumberUInt64((uint64)Val, Options);
		}
	}

	// Val × 100 followed by '%'; by default without fractional digits ("26%").
	static FText AsPercent(float Val, const FNumberFormattingOptions* const Options = nullptr) { return AsPercent((double)Val, Options); }
	static FText AsPercent(double Val, const FNumberFormattingOptions* const Options = nullptr);

	// Replaces {0}, {1}... (or {Name}) in the pattern. A backtick escapes the next character; an argument that is
	// not supplied stays as written.
	static FText Format(FTextFormat Fmt, FFormatOrderedArguments InArguments);
	static FText Format(FTextFormat Fmt, FFormatNamedArguments InArguments);

	template <typename... ArgTypes>
	static FText Format(FTextFormat Fmt, ArgTypes&&... Args);

	template <typename... ArgTypes>
	static FText FormatOrdered(FTextFormat Fmt, ArgTypes&&... Args);

	template <typename... ArgTypes>
	static FText FormatNamed(FTextFormat Fmt, ArgTypes&&... Args);

	static FText Join(const FText& Delimiter, const TArray<FText>& Args);

	// Display strings compared case-sensitively (case-insensitively for the CaseIgnored forms).
	bool EqualTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	bool EqualToCaseIgnored(const FText& Other) const;
	int32 CompareTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	int32 CompareToCaseIgnored(const FText& Other) const;

	// True for copies of one text, and for localised texts with the same namespace and key.
	bool IdenticalTo(const FText& Other, const ETextIdenticalModeFlags CompareModeFlags = ETextIdenticalModeFlags::None) const;

	static FText ChangeKey(const FString& Namespace, const FString& Key, const FText& Text);

	// Host-only constructor behind the localisation macros.
	static FText CreateLocalized(const FString& Namespace, const FString& Key, const FString& Source);

private:
	struct FTextData;

	explicit FText(std::shared_ptr<const FTextData> InData, uint32 InFlags);
	static std::shared_ptr<FTextData> NewData();
	// An empty string for a new text's display, with storage kept from texts that are gone.
	static FString NewDisplayString();
	static FText MakeTransient(FString&& DisplayString);
	static FText FormatArgumentList(const FTextFormat& Fmt, const FFormatArgumentValue* Arguments, int32 NumArguments);
	static FText AsNumberDouble(double Val, const FNumberFormattingOptions* Options);
	static FText AsNumberInt64(int64 Val, const FNumberFormattingOptions* Options);
	static FText AsNumberUInt64(uint64 Val, const FNumberFormattingOptions* Options);
	static void CollectNamedArguments(FFormatNamedArguments& Out) { (void)Out; }
	template <typename NameType, typename ValueType, typename... Rest>
	static void CollectNamedArguments(FFormatNamedArguments& Out, NameType&& Name, ValueType&& Value, Rest&&... Others);

	std::shared_ptr<const FTextData> Data;
	uint32 Flags = 0;

	friend class FTextInspector;
};

namespace EFormatArgumentType
{
	enum Type
	{
		Int,
		UInt,
		Float,
		Double,
		Text,
		Gender,
	};
}

// One argument of FText::Format.
class CORE_API FFormatArgumentValue
{
public:
	FFormatArgumentValue() : Type(EFormatArgumentType::Text) {}
	FFormatArgumentValue(const int32 Value) : Type(EFormatArgumentType::Int), IntValue(Value) {}
	FFormatArgumentValue(const uint32 Value) : Type(EFormatArgumentType::UInt), UIntValue(Value) {}
	FFormatArgumentValue(const int64 Value) : Type(EFormatArgumentType::Int), IntValue(Value) {}
	FFormatArgumentValue(const uint64 Value) : Type(EFormatArgumentType::UInt), UIntValue(Value) {}
	FFormatArgumentValue(const float Value) : Type(EFormatArgumentType::Float), DoubleValue(Value) {}
	FFormatArgumentValue(const double Value) : Type(EFormatArgumentType::Double), DoubleValue(Value) {}
	FFormatArgumentValue(const FText& Value) : Type(EFormatArgumentType::Text), TextValue(Value) {}
	FFormatArgumentValue(FText&& Value) : Type(EFormatArgumentType::Text), TextValue(MoveTemp(Value)) {}

	EFormatArgumentType::Type GetType() const { return Type; }
	int64 GetIntValue() const { return IntValue; }
	uint64 GetUIntValue() const { return UIntValue; }
	float GetFloatValue() const { return (float)DoubleValue; }
	double GetDoubleValue() const { return DoubleValue; }
	const FText& GetTextValue() const { return TextValue; }

	// The argument as it appears in formatted text (numbers with the default formatting).
	FString ToFormattedString() const;
	FString ToExportedString() const { return ToFormattedString(); }

private:
	EFormatArgumentType::Type Type;
	int64 IntValue = 0;
	uint64 UIntValue = 0;
	double DoubleValue = 0.0;
	FText TextValue;
};

// A format pattern; built implicitly from the text that holds it.
class CORE_API FTextFormat
{
public:
	FTextFormat() = default;
	FTextFormat(const FText& InText) : SourceText(InText) {}
	static FTextFormat FromString(const FString& InString) { return FTextFormat(FText::FromString(InString)); }

	const FText& GetSourceText() const { return SourceText; }
	bool IsValid() const { return true; }

private:
	FText SourceText;
};

template <typename... ArgTypes>
FText FText::Format(FTextFormat Fmt, ArgTypes&&... Args)
{
	return FormatOrdered(MoveTemp(Fmt), Forward<ArgTypes>(Args)...);
}

template <typename... ArgTypes>
FText FText::FormatOrdered(FTextFormat Fmt, ArgTypes&&... Args)
{
	// On the stack, with one spare so that the list is never empty: formatting allocates no argument list.
	const FFormatArgumentValue Arguments[] = {FFormatArgumentValue(Forward<ArgTypes>(Args))..., FFormatArgumentValue()};
	return FormatArgumentList(Fmt, Arguments, (int32)sizeof...(Args));
}

template <typename NameType, typename ValueType, typename... Rest>
void FText::CollectNamedArguments(FFormatNamedArguments& Out, NameType&& Name, ValueType&& Value, Rest&&... Others)
{
	Out.Add(FString(Name), FFormatArgumentValue(Forward<ValueType>(Value)));
	CollectNamedArguments(Out, Forward<Rest>(Others)...);
}

template <typename... ArgTypes>
FText FText::FormatNamed(FTextFormat Fmt, ArgTypes&&... Args)
{
	static_assert(sizeof...(Args) % 2 == 0, "FormatNamed takes name/value pairs");
	FFormatNamedArguments Arguments;
	CollectNamedArguments(Arguments, Forward<ArgTypes>(Args)...);
	return Format(MoveTemp(Fmt), MoveTemp(Arguments));
}

// Read access to what a text was made from; used by serialisation and tests.
class CORE_API FTextInspector
{
public:
	// Set only for localised texts (NSLOCTEXT, LOCTEXT and texts given a key).
	static TOptional<FString> GetNamespace(const FText& Text);
	static TOptional<FString> GetKey(const FText& Text);
	static const FString* GetSourceString(const FText& Text);
	static const FString& GetDisplayString(const FText& Text);
	static uint32 GetFlags(const FText& Text) { return Text.Flags; }
	static bool ShouldGatherForLocalization(const FText& Text) { return Text.ShouldGatherForLocalization(); }
};

inline FString LexToString(const FText& Text) { return Text.ToString(); }
