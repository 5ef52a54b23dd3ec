#include "Internationalization/Text.h"

#include "Math/UnrealMathUtility.h"

#include <cmath>
#include <cstdio>

struct FText::FTextData
{
	FString Display;
	FString Namespace;
	FString Key;
	bool bHasIdentity = false;
};

namespace
{
	// Rules of the host's one culture (English): ',' groups of three, '.' decimals, '-' minus.
	const TCHAR GroupSeparator = ',';
	const TCHAR DecimalSeparator = '.';
	const int32 MaxFractionalPrintPrecision = 15;

	FNumberFormattingOptions Sanitize(const FNumberFormattingOptions& InOptions)
	{
		FNumberFormattingOptions Options = InOptions;
		Options.MinimumIntegralDigits = FMath::Clamp(Options.MinimumIntegralDigits, 0, 324);
		Options.MaximumIntegralDigits = FMath::Clamp(FMath::Max(Options.MaximumIntegralDigits, Options.MinimumIntegralDigits), 0, 324);
		Options.MinimumFractionalDigits = FMath::Clamp(Options.MinimumFractionalDigits, 0, MaxFractionalPrintPrecision);
		Options.MaximumFractionalDigits = FMath::Clamp(FMath::Max(Options.MaximumFractionalDigits, Options.MinimumFractionalDigits), 0, MaxFractionalPrintPrecision);
		return Options;
	}

	double RoundMagnitude(double Magnitude, bool bIsNegative, ERoundingMode Mode)
	{
		switch (Mode)
		{
		case ERoundingMode::HalfFromZero:
			return FMath::RoundHalfFromZero(Magnitude);
		case ERoundingMode::HalfToZero:
			return FMath::RoundHalfToZero(Magnitude);
		case ERoundingMode::FromZero:
			return std::ceil(Magnitude);
		case ERoundingMode::ToZero:
			return std::floor(Magnitude);
		case ERoundingMode::ToNegativeInfinity:
			return bIsNegative ? std::ceil(Magnitude) : std::floor(Magnitude);
		case ERoundingMode::ToPositiveInfinity:
			return bIsNegative ? std::floor(Magnitude) : std::ceil(Magnitude);
		case ERoundingMode::HalfToEven:
		default:
			return FMath::RoundHalfToEven(Magnitude);
		}
	}

	bool HasNonZeroDigit(const FString& Digits)
	{
		for (int32 Index = 0; Index < Digits.Len(); ++Index)
		{
			if (Digits[Index] != '0')
			{
				return true;
			}
		}
		return false;
	}

	// Builds "-1,234.50" from the integral digits (most significant first) and the fractional digits.
	FString BuildNumberString(bool bIsNegative, const FString& IntegralDigits, const FString& FractionalDigits, const FNumberFormattingOptions& Options)
	{
		FString Integral = IntegralDigits;
		while (Integral.Len() > 1 && Integral[0] == '0')
		{
			Integral.RemoveAt(0);
		}
		if (Integral == TEXT("0") && Options.MinimumIntegralDigits == 0)
		{
			Integral.Empty();
		}
		if (Integral.Len() < Options.MinimumIntegralDigits)
		{
			Integral = FString::ChrN(Options.MinimumIntegralDigits - Integral.Len(), '0') + Integral;
		}
		if (Integral.Len() > Options.MaximumIntegralDigits)
		{
			Integral = Integral.Right(Options.MaximumIntegralDigits);
		}

		FString Fractional = FractionalDigits;
		while (Fractional.Len() > Options.MinimumFractionalDigits && Fractional.EndsWith(TEXT("0")))
		{
			Fractional.LeftChopInline(1);
		}
		while (Fractional.Len() < Options.MinimumFractionalDigits)
		{
			Fractional.AppendChar('0');
		}

		const bool bAllZero = !HasNonZeroDigit(Integral) && !HasNonZeroDigit(Fractional);

		FString Result;
		if (bIsNegative && !bAllZero)
		{
			Result.AppendChar('-');
		}
		else if (Options.AlwaysSign)
		{
			Result.AppendChar('+');
		}
		for (int32 Index = 0; Index < Integral.Len(); ++Index)
		{
			const int32 DigitsLeft = Integral.Len() - Index;
			if (Options.UseGrouping && Index > 0 && DigitsLeft % 3 == 0)
			{
				Result.AppendChar(GroupSeparator);
			}
			Result.AppendChar(Integral[Index]);
		}
		if (!Fractional.IsEmpty())
		{
			Result.AppendChar(DecimalSeparator);
			Result += Fractional;
		}
		return Result;
	}

	FString FormatUnsigned(uint64 Magnitude, bool bIsNegative, const FNumberFormattingOptions& InOptions)
	{
		const FNumberFormattingOptions Options = Sanitize(InOptions);
		return BuildNumberString(bIsNegative, FString::Printf(TEXT("%llu"), Magnitude), FString(), Options);
	}

	FString FormatDouble(double Value, const FNumberFormattingOptions& InOptions)
	{
		if (std::isnan(Value))
		{
			return TEXT("NaN");
		}
		const bool bIsNegative = std::signbit(Value);
		if (std::isinf(Value))
		{
			return bIsNegative ? TEXT("-Infinity") : TEXT("Infinity");
		}
		const FNumberFormattingOptions Options = Sanitize(InOptions);
		const double Scale = std::pow(10.0, (double)Options.MaximumFractionalDigits);
		const double Scaled = std::fabs(Value) * Scale;
		const double Rounded = RoundMagnitude(Scaled, bIsNegative, Options.RoundingMode);
		FString Digits = FString::Printf(TEXT("%.0f"), Rounded);
		const int32 NumFractional = Options.MaximumFractionalDigits;
		if (Digits.Len() <= NumFractional)
		{
			Digits = FString::ChrN(NumFractional + 1 - Digits.Len(), '0') + Digits;
		}
		const FString IntegralDigits = Digits.Left(Digits.Len() - NumFractional);
		const FString FractionalDigits = Digits.Right(NumFractional);
		return BuildNumberString(bIsNegative, IntegralDigits, FractionalDigits, Options);
	}
}

bool FNumberFormattingOptions::IsIdentical(const FNumberFormattingOptions& Other) const
{
	return AlwaysSign == Other.AlwaysSign && UseGrouping == Other.UseGrouping && RoundingMode == Other.RoundingMode
		&& MinimumIntegralDigits == Other.MinimumIntegralDigits && MaximumIntegralDigits == Other.MaximumIntegralDigits
		&& MinimumFractionalDigits == Other.MinimumFractionalDigits && MaximumFractionalDigits == Other.MaximumFractionalDigits;
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultWithGrouping()
{
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(true);
	return Options;
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultNoGrouping()
{
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(false);
	return Options;
}

FText::FText() : Data(GetEmpty().Data), Flags(0)
{
}

FText::FText(std::shared_ptr<const FTextData> InData, uint32 InFlags) : Data(MoveTemp(InData)), Flags(InFlags)
{
}

const FText& FText::GetEmpty()
{
	// Never destroyed: texts in other statics may still copy it during shutdown.
	static const FText* Empty = new FText(std::make_shared<const FTextData>(), 0);
	return *Empty;
}

const FString& FText::ToString() const
{
	return Data->Display;
}

FString FText::BuildSourceString() const
{
	return Data->Display;
}

bool FText::IsEmptyOrWhitespace() const
{
	for (const TCHAR Char : Data->Display.GetCharArray())
	{
		if (Char && !FChar::IsWhitespace(Char))
		{
			return false;
		}
	}
	return true;
}

FText FText::MakeTransient(FString&& DisplayString)
{
	auto NewData = std::make_shared<FTextData>();
	NewData->Display = MoveTemp(DisplayString);
	return FText(MoveTemp(NewData), ETextFlag::Transient);
}

FText FText::ToLower() const
{
	return MakeTransient(Data->Display.ToLower());
}

FText FText::ToUpper() const
{
	return MakeTransient(Data->Display.ToUpper());
}

FText FText::TrimPreceding(const FText& InText)
{
	return MakeTransient(InText.ToString().TrimStart());
}

FText FText::TrimTrailing(const FText& InText)
{
	return MakeTransient(InText.ToString().TrimEnd());
}

FText FText::TrimPrecedingAndTrailing(const FText& InText)
{
	return MakeTransient(InText.ToString().TrimStartAndEnd());
}

bool FText::ShouldGatherForLocalization() const
{
	return Data->bHasIdentity && !(Flags & (ETextFlag::CultureInvariant | ETextFlag::Transient)) && !Data->Display.IsEmpty();
}

FText FText::FromName(const FName& Val)
{
	return FromString(Val.ToString());
}

FText FText::FromString(const FString& String)
{
	return FromString(FString(String));
}

FText FText::FromString(FString&& String)
{
	auto NewData = std::make_shared<FTextData>();
	NewData->Display = MoveTemp(String);
	return FText(MoveTemp(NewData), ETextFlag::CultureInvariant | ETextFlag::InitializedFromString);
}

FText FText::AsCultureInvariant(const FString& String)
{
	return AsCultureInvariant(FString(String));
}

FText FText::AsCultureInvariant(FString&& String)
{
	auto NewData = std::make_shared<FTextData>();
	NewData->Display = MoveTemp(String);
	return FText(MoveTemp(NewData), ETextFlag::CultureInvariant);
}

FText FText::AsCultureInvariant(FText Text)
{
	Text.Flags |= ETextFlag::CultureInvariant;
	return Text;
}

FText FText::AsNumberDouble(double Val, const FNumberFormattingOptions* Options)
{
	return MakeTransient(FormatDouble(Val, Options ? *Options : FNumberFormattingOptions()));
}

FText FText::AsNumberInt64(int64 Val, const FNumberFormattingOptions* Options)
{
	const uint64 Magnitude = Val < 0 ? (uint64)0 - (uint64)Val : (uint64)Val;
	return MakeTransient(FormatUnsigned(Magnitude, Val < 0, Options ? *Options : FNumberFormattingOptions()));
}

FText FText::AsNumberUInt64(uint64 Val, const FNumberFormattingOptions* Options)
{
	return MakeTransient(FormatUnsigned(Val, false, Options ? *Options : FNumberFormattingOptions()));
}

FText FText::AsPercent(double Val, const FNumberFormattingOptions* const Options)
{
	const FNumberFormattingOptions PercentOptions = Options ? *Options : FNumberFormattingOptions().SetMaximumFractionalDigits(0);
	return MakeTransient(FormatDouble(Val * 100.0, PercentOptions) + TEXT("%"));
}

namespace
{
	// Expands a pattern; Lookup(ArgumentName) returns the argument or null. A backtick escapes the next brace
	// or backtick.
	template <typename LookupType>
	FString ExpandPattern(const FString& Pattern, LookupType Lookup)
	{
		FString Result;
		const int32 Length = Pattern.Len();
		for (int32 Index = 0; Index < Length; ++Index)
		{
			const TCHAR Char = Pattern[Index];
			if (Char == '`' && Index + 1 < Length && (Pattern[Index + 1] == '{' || Pattern[Index + 1] == '}' || Pattern[Index + 1] == '`'))
			{
				Result.AppendChar(Pattern[++Index]);
				continue;
			}
			if (Char != '{')
			{
				Result.AppendChar(Char);
				continue;
			}
			int32 Close = INDEX_NONE;
			for (int32 Search = Index + 1; Search < Length; ++Search)
			{
				if (Pattern[Search] == '}')
				{
					Close = Search;
					break;
				}
				if (Pattern[Search] == '{')
				{
					break;
				}
			}
			if (Close == INDEX_NONE)
			{
				Result.AppendChar(Char);
				continue;
			}
			const FString ArgumentName = Pattern.Mid(Index + 1, Close - Index - 1);
			const FFormatArgumentValue* Argument = Lookup(ArgumentName);
			Result += Argument ? Argument->ToFormattedString() : Pattern.Mid(Index, Close - Index + 1);
			Index = Close;
		}
		return Result;
	}

	bool ParseArgumentIndex(const FString& Name, int32& OutIndex)
	{
		if (Name.IsEmpty() || Name.Len() > 9)
		{
			return false;
		}
		int32 Value = 0;
		for (const TCHAR Char : Name.GetCharArray())
		{
			if (!Char)
			{
				break;
			}
			if (!FChar::IsDigit(Char))
			{
				return false;
			}
			Value = Value * 10 + (Char - '0');
		}
		OutIndex = Value;
		return true;
	}
}

FText FText::Format(FTextFormat Fmt, FFormatOrderedArguments InArguments)
{
	return MakeTransient(ExpandPattern(Fmt.GetSourceText().ToString(), [&InArguments](const FString& Name) -> const FFormatArgumentValue* {
		int32 ArgumentIndex = INDEX_NONE;
		return ParseArgumentIndex(Name, ArgumentIndex) && InArguments.IsValidIndex(ArgumentIndex) ? &InArguments[ArgumentIndex] : nullptr;
	}));
}

FText FText::Format(FTextFormat Fmt, FFormatNamedArguments InArguments)
{
	return MakeTransient(ExpandPattern(Fmt.GetSourceText().ToString(), [&InArguments](const FString& Name) -> const FFormatArgumentValue* {
		return InArguments.Find(Name);
	}));
}

FText FText::Join(const FText& Delimiter, const TArray<FText>& Args)
{
	FString Result;
	for (int32 Index = 0; Index < Args.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += Delimiter.ToString();
		}
		Result += Args[Index].ToString();
	}
	return MakeTransient(MoveTemp(Result));
}

bool FText::EqualTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel) const
{
	return CompareTo(Other, ComparisonLevel) == 0;
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
	return CompareToCaseIgnored(Other) == 0;
}

int32 FText::CompareTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel) const
{
	const bool bIgnoreCase = ComparisonLevel == ETextComparisonLevel::Primary || ComparisonLevel == ETextComparisonLevel::Secondary;
	return bIgnoreCase ? CompareToCaseIgnored(Other) : ToString().Compare(Other.ToString(), ESearchCase::CaseSensitive);
}

int32 FText::CompareToCaseIgnored(const FText& Other) const
{
	return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase);
}

bool FText::IdenticalTo(const FText& Other, const ETextIdenticalModeFlags CompareModeFlags) const
{
	if (Data == Other.Data)
	{
		return true;
	}
	if (Data->bHasIdentity && Other.Data->bHasIdentity)
	{
		return Data->Namespace.Equals(Other.Data->Namespace, ESearchCase::CaseSensitive) && Data->Key.Equals(Other.Data->Key, ESearchCase::CaseSensitive);
	}
	if (EnumHasAnyFlags(CompareModeFlags, ETextIdenticalModeFlags::DeepCompare) && !Data->bHasIdentity && !Other.Data->bHasIdentity
		&& !IsTransient() && !Other.IsTransient())
	{
		return Data->Display.Equals(Other.Data->Display, ESearchCase::CaseSensitive);
	}
	if (EnumHasAnyFlags(CompareModeFlags, ETextIdenticalModeFlags::LexicalCompareInvariants) && IsCultureInvariant() && Other.IsCultureInvariant())
	{
		return Data->Display.Equals(Other.Data->Display, ESearchCase::CaseSensitive);
	}
	return false;
}

FText FText::ChangeKey(const FString& Namespace, const FString& Key, const FText& Text)
{
	FText Result = CreateLocalized(Namespace, Key, Text.ToString());
	Result.Flags = Text.Flags & ~(uint32)ETextFlag::Transient;
	return Result;
}

FText FText::CreateLocalized(const FString& Namespace, const FString& Key, const FString& Source)
{
	auto NewData = std::make_shared<FTextData>();
	NewData->Display = Source;
	NewData->Namespace = Namespace;
	NewData->Key = Key;
	NewData->bHasIdentity = true;
	return FText(MoveTemp(NewData), 0);
}

FString FFormatArgumentValue::ToFormattedString() const
{
	switch (Type)
	{
	case EFormatArgumentType::Int:
		return FText::AsNumber(IntValue).ToString();
	case EFormatArgumentType::UInt:
		return FText::AsNumber(UIntValue).ToString();
	case EFormatArgumentType::Float:
	case EFormatArgumentType::Double:
		return FText::AsNumber(DoubleValue).ToString();
	case EFormatArgumentType::Text:
	case EFormatArgumentType::Gender:
	default:
		return TextValue.ToString();
	}
}

TOptional<FString> FTextInspector::GetNamespace(const FText& Text)
{
	return Text.Data->bHasIdentity ? TOptional<FString>(Text.Data->Namespace) : TOptional<FString>();
}

TOptional<FString> FTextInspector::GetKey(const FText& Text)
{
	return Text.Data->bHasIdentity ? TOptional<FString>(Text.Data->Key) : TOptional<FString>();
}

const FString* FTextInspector::GetSourceString(const FText& Text)
{
	return &Text.Data->Display;
}

const FString& FTextInspector::GetDisplayString(const FText& Text)
{
	return Text.Data->Display;
}

FInternationalization& FInternationalization::Get()
{
	static FInternationalization* Instance = new FInternationalization();
	return *Instance;
}

FString FInternationalization::GetCurrentCultureName() const
{
	return TEXT("en");
}

FText FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(const TCHAR* InTextLiteral, const TCHAR* InNamespace, const TCHAR* InKey)
{
	return FText::CreateLocalized(InNamespace, InKey, InTextLiteral);
}
