/*
 * Builds, formats and compares display texts whose content is fixed once made. A text is a shared
 * pointer to const data plus flags of its own, so many texts can share one string. The number and
 * pattern functions take an empty string from a pool, append to it and pass it to MakeTransient,
 * which moves it into new data. When the last text holding that data goes, the string and its
 * memory block are offered back to the pool. Texts made by CreateLocalized also carry a namespace
 * and key, which decide IdenticalTo when both texts have them.
 */
#include "Internationalization/Text.h"

#include "Math/UnrealMathUtility.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <new>

namespace
{
	// Storage of texts that are gone, kept for the texts made next: a display that changes every frame (a HUD's
	// numbers) then allocates nothing once a few texts have come and gone. Never destroyed, as texts in statics may
	// go after it at exit.
	class FTextStoragePool
	{
	public:
		static FTextStoragePool& Get()
		{
			static FTextStoragePool* Pool = new FTextStoragePool();
			return *Pool;
		}

		// An empty string, with the capacity of one that was given back when there is one.
		FString TakeString()
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return Strings.Num() > 0 ? Strings.Pop(false) : FString();
		}

		// A refused string is left untouched in the caller's hands, since nothing is moved out of
		// it before the Add, and its owner then frees it as usual.
		void GiveString(FString&& String)
		{
			const int32 Capacity = String.GetCharArray().Max();
			// A string without an allocation has nothing to reuse, and a very long one would tie
			// up its memory in the pool. Only the argument is read here, so the lock is not needed
			// yet.
			if (Capacity == 0 || Capacity > MaxKeptCapacity)
			{
				return;
			}
			std::lock_guard<std::mutex> Lock(Mutex);
			if (Strings.Num() < MaxKept)
			{
				// Emptied while keeping its allocation, so that TakeString can hand it out as it
				// is.
				String.Reset();
				Strings.Add(MoveTemp(String));
			}
		}

		// Returns null when the list is empty or the size is not the one pooled; the caller must
		// then allocate for itself. Until a first block has been given back BlockSize is 0 and the
		// list is empty.
		void* TakeBlock(std::size_t Size)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			if (Size != BlockSize || !FreeBlocks)
			{
				return nullptr;
			}
			// The link to the next free block lies inside the block itself, so it must be read
			// before the caller overwrites the memory.
			FFreeBlock* const Block = FreeBlocks;
			FreeBlocks = Block->Next;
			--NumFreeBlocks;
			return Block;
		}

		// On true the pool owns the block; on false it stays with the caller, who must free it.
		bool GiveBlock(void* Block, std::size_t Size)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			if (BlockSize == 0)
			{
				// The first size offered becomes the one size pooled from then on. It is learned
				// here because allocate_shared picks the type it really allocates, the data
				// together with its counts.
				BlockSize = Size;
			}
			if (Size != BlockSize || NumFreeBlocks >= MaxKept)
			{
				return false;
			}
			// Reuses the dead object's memory for the list link. The old head is read before
			// FreeBlocks is assigned, so the new head points to it.
			FreeBlocks = new (Block) FFreeBlock{FreeBlocks};
			++NumFreeBlocks;
			return true;
		}

	private:
		struct FFreeBlock
		{
			FFreeBlock* Next;
		};

		// Applies to the strings and to the blocks separately: up to 256 of each.
		static constexpr int32 MaxKept = 256;
		static constexpr int32 MaxKeptCapacity = 1024;

		FTextStoragePool()
		{
			// Room for the full count up front means that Add in GiveString, which runs inside a
			// destructor, need not grow the array.
			Strings.Reserve(MaxKept);
		}

		// Guards the string list and the block list alike. Each method takes it once and calls no
		// other pool method while holding it.
		std::mutex Mutex;
		TArray<FString> Strings;
		FFreeBlock* FreeBlocks = nullptr;
		int32 NumFreeBlocks = 0;
		// 0 until the first block is given back, then fixed.
		std::size_t BlockSize = 0;
	};

	// Allocates a text's shared data (the data and its reference counts, one block) from the pool's blocks.
	template <typename T>
	struct TTextDataAllocator
	{
		using value_type = T;

		TTextDataAllocator() = default;
		// allocate_shared converts the allocator to one for its own internal type, which needs
		// this constructor. There is no state to copy.
		template <typename U>
		TTextDataAllocator(const TTextDataAllocator<U>&) {}

		T* allocate(std::size_t Count)
		{
			// Only single objects go through the pool. Its blocks came from operator new to begin
			// with, so a pooled block and a fresh one can be freed in the same way.
			void* const Block = Count == 1 ? FTextStoragePool::Get().TakeBlock(sizeof(T)) : nullptr;
			return static_cast<T*>(Block ? Block : ::operator new(Count * sizeof(T)));
		}

		void deallocate(T* Pointer, std::size_t Count)
		{
			if (Count != 1 || !FTextStoragePool::Get().GiveBlock(Pointer, sizeof(T)))
			{
				::operator delete(Pointer);
			}
		}

		// The allocator holds no state, so memory taken through one instance may be given back
		// through another.
		template <typename U>
		bool operator==(const TTextDataAllocator<U>&) const { return true; }
		template <typename U>
		bool operator!=(const TTextDataAllocator<U>&) const { return false; }
	};
}

// The content that texts share. It is filled in through the non-const pointer from NewData and
// reaches an FText as pointer to const, so later changes need new data rather than an edit in
// place.
struct FText::FTextData
{
	FTextData() = default;
	FTextData(const FTextData&) = delete;
	FTextData& operator=(const FTextData&) = delete;
	// Runs before the allocator gets the memory block back, so the string and the block return to
	// the pool in two separate steps. A string the pool refuses is freed by Display's own
	// destructor.
	~FTextData()
	{
		FTextStoragePool::Get().GiveString(MoveTemp(Display));
	}

	FString Display;
	FString Namespace;
	FString Key;
	// Tells whether Namespace and Key count at all. CreateLocalized sets it even when both are
	// empty strings, so test this flag and not the strings.
	bool bHasIdentity = false;
};

namespace
{
	// Rules of the host's one culture (English): ',' groups of three, '.' decimals, '-' minus.
	const TCHAR GroupSeparator = ',';
	const TCHAR DecimalSeparator = '.';
	// Also sizes the buffer in AppendDouble, which relies on Sanitize having applied this limit.
	const int32 MaxFractionalPrintPrecision = 15;
	// Room for every digit "%.0f" writes for a double.
	const int32 MaxPrintedDigits = 400;

	// Brings the digit limits into range and lets the minimum win over a smaller maximum: a
	// minimum of 4 with a maximum of 2 gives 4 and 4. Each minimum is clamped first because its
	// maximum is then raised to it.
	FNumberFormattingOptions Sanitize(const FNumberFormattingOptions& InOptions)
	{
		FNumberFormattingOptions Options = InOptions;
		Options.MinimumIntegralDigits = FMath::Clamp(Options.MinimumIntegralDigits, 0, 324);
		Options.MaximumIntegralDigits = FMath::Clamp(FMath::Max(Options.MaximumIntegralDigits, Options.MinimumIntegralDigits), 0, 324);
		Options.MinimumFractionalDigits = FMath::Clamp(Options.MinimumFractionalDigits, 0, MaxFractionalPrintPrecision);
		Options.MaximumFractionalDigits = FMath::Clamp(FMath::Max(Options.MaximumFractionalDigits, Options.MinimumFractionalDigits), 0, MaxFractionalPrintPrecision);
		return Options;
	}

	// Works on the value without its sign, so the two modes that round toward an infinity swap
	// direction for negatives. With ToNegativeInfinity, -2.5 arrives as 2.5 and is raised to 3,
	// giving -3; ToPositiveInfinity lowers it to 2, giving -2.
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

	// An empty range has no such digit, so AppendUnsigned may pass a null pointer with a count of
	// 0 for its fraction.
	bool HasNonZeroDigit(const TCHAR* Digits, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (Digits[Index] != '0')
			{
				return true;
			}
		}
		return false;
	}

	// Appends "-1,234.50" from the integral digits (most significant first) and the fractional digits.
	void AppendNumber(FString& Out, bool bIsNegative, const TCHAR* Integral, int32 IntegralCount, const TCHAR* Fractional, int32 FractionalCount, const FNumberFormattingOptions& Options)
	{
		// Stops at one digit, so "007" becomes "7" and "000" becomes "0".
		while (IntegralCount > 1 && Integral[0] == '0')
		{
			++Integral;
			--IntegralCount;
		}
		// With no integral digits required, a lone zero is left out: 0.5 shows as ".5".
		if (IntegralCount == 1 && Integral[0] == '0' && Options.MinimumIntegralDigits == 0)
		{
			IntegralCount = 0;
		}
		// Zeros in front up to the minimum, or the leading digits beyond the maximum dropped (the maximum is never
		// below the minimum).
		const int32 IntegralPadding = FMath::Max(Options.MinimumIntegralDigits - IntegralCount, 0);
		// The digits that remain are the lowest ones: 1234 with a maximum of 2 shows as "34".
		const int32 IntegralDropped = FMath::Max(IntegralCount - Options.MaximumIntegralDigits, 0);
		Integral += IntegralDropped;
		IntegralCount -= IntegralDropped;

		// Drops trailing zeros down to the minimum: the digits "500" shrink to "5" with a minimum
		// of 0, and to "50" with a minimum of 2.
		while (FractionalCount > Options.MinimumFractionalDigits && Fractional[FractionalCount - 1] == '0')
		{
			--FractionalCount;
		}
		const int32 FractionalPadding = FMath::Max(Options.MinimumFractionalDigits - FractionalCount, 0);

		// Judged on the digits that will be shown, after rounding and dropping, so that a small
		// negative such as -0.0001 with three decimals gives "0" and not "-0". With AlwaysSign it
		// gets a plus.
		const bool bAllZero = !HasNonZeroDigit(Integral, IntegralCount) && !HasNonZeroDigit(Fractional, FractionalCount);
		if (bIsNegative && !bAllZero)
		{
			Out.AppendChar('-');
		}
		else if (Options.AlwaysSign)
		{
			Out.AppendChar('+');
		}
		const int32 Shown = IntegralPadding + IntegralCount;
		for (int32 Index = 0; Index < Shown; ++Index)
		{
			// A separator goes where the number of digits still to come is a multiple of three.
			// For 1234567 that is before index 1 (six left) and index 4 (three left). Padding
			// zeros are grouped like other digits.
			if (Options.UseGrouping && Index > 0 && (Shown - Index) % 3 == 0)
			{
				Out.AppendChar(GroupSeparator);
			}
			Out.AppendChar(Index < IntegralPadding ? '0' : Integral[Index - IntegralPadding]);
		}
		if (FractionalCount + FractionalPadding == 0)
		{
			return;
		}
		Out.AppendChar(DecimalSeparator);
		Out.AppendChars(Fractional, FractionalCount);
		for (int32 Index = 0; Index < FractionalPadding; ++Index)
		{
			Out.AppendChar('0');
		}
	}

	void AppendUnsigned(FString& Out, uint64 Magnitude, bool bIsNegative, const FNumberFormattingOptions& InOptions)
	{
		// The largest uint64 has 20 digits. They are filled in from the end, as the lowest digit
		// comes out first, and the do loop runs once even for 0 so that it prints "0".
		TCHAR Digits[24];
		int32 First = UE_ARRAY_COUNT(Digits);
		do
		{
			Digits[--First] = (TCHAR)('0' + Magnitude % 10);
			Magnitude /= 10;
		} while (Magnitude > 0);
		AppendNumber(Out, bIsNegative, Digits + First, UE_ARRAY_COUNT(Digits) - First, nullptr, 0, Sanitize(InOptions));
	}

	void AppendSigned(FString& Out, int64 Value, const FNumberFormattingOptions& Options)
	{
		// Negated as unsigned because the lowest int64 has no positive counterpart in int64:
		// -9223372036854775808 gives the magnitude 9223372036854775808 without overflow.
		const uint64 Magnitude = Value < 0 ? (uint64)0 - (uint64)Value : (uint64)Value;
		AppendUnsigned(Out, Magnitude, Value < 0, Options);
	}

	// Scales the value so that the wanted decimals become integral, rounds once, prints a whole
	// number and splits its digits again. With three decimals 1234.5 becomes 1234500, split into
	// "1234" and "500", and AppendNumber trims the second part to "5".
	void AppendDouble(FString& Out, double Value, const FNumberFormattingOptions& InOptions)
	{
		if (std::isnan(Value))
		{
			Out.Append(TEXT("NaN"));
			return;
		}
		// Unlike a test for less than zero, signbit also reports -0.0 as negative; AppendNumber
		// drops the minus again when all digits are zero.
		const bool bIsNegative = std::signbit(Value);
		if (std::isinf(Value))
		{
			Out.Append(bIsNegative ? TEXT("-Infinity") : TEXT("Infinity"));
			return;
		}
		const FNumberFormattingOptions Options = Sanitize(InOptions);
		const int32 NumFractional = Options.MaximumFractionalDigits;
		const double Rounded = RoundMagnitude(std::fabs(Value) * std::pow(10.0, (double)NumFractional), bIsNegative, Options.RoundingMode);
		// The digits are printed after room for the zeros that give them at least one integral digit.
		TCHAR Buffer[MaxFractionalPrintPrecision + 1 + MaxPrintedDigits];
		TCHAR* const Printed = Buffer + NumFractional + 1;
		// snprintf returns the length it wanted to write, or a negative number on failure, so the
		// count is clamped to what the buffer can hold.
		const int32 PrintedCount = FMath::Clamp(std::snprintf(Printed, MaxPrintedDigits, "%.0f", Rounded), 0, MaxPrintedDigits - 1);
		// Makes sure at least one digit is left in front of the decimals. 0.05 with three decimals
		// prints as "50", gets two zeros and becomes "0050", which splits into "0" and "050".
		const int32 Padding = FMath::Max(NumFractional + 1 - PrintedCount, 0);
		TCHAR* const Digits = Printed - Padding;
		for (int32 Index = 0; Index < Padding; ++Index)
		{
			Digits[Index] = '0';
		}
		const int32 DigitCount = PrintedCount + Padding;
		AppendNumber(Out, bIsNegative, Digits, DigitCount - NumFractional, Digits + DigitCount - NumFractional, NumFractional, Options);
	}
}

// Compares the options as they were set, before Sanitize, so two sets that format alike can still
// differ here. An option added to the struct has to be added to this comparison too.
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

// Shares the data of the empty text, so a default text allocates nothing of its own.
FText::FText() : Data(GetEmpty().Data), Flags(0)
{
}

// InData must not be null, since the accessors read through it without a check.
FText::FText(std::shared_ptr<const FTextData> InData, uint32 InFlags) : Data(MoveTemp(InData)), Flags(InFlags)
{
}

// The empty text is built with the two-argument constructor because the default one calls this
// function and would enter the static's initialization again.
const FText& FText::GetEmpty()
{
	// Never destroyed: texts in other statics may still copy it during shutdown.
	static const FText* Empty = new FText(NewData(), 0);
	return *Empty;
}

const FString& FText::ToString() const
{
	return Data->Display;
}

// A text keeps one string only, so source and display are the same here.
FString FText::BuildSourceString() const
{
	return Data->Display;
}

bool FText::IsEmptyOrWhitespace() const
{
	for (const TCHAR Char : Data->Display.GetCharArray())
	{
		// The character array ends with the terminating null, which must not count as a visible
		// character. An empty text gives true.
		if (Char && !FChar::IsWhitespace(Char))
		{
			return false;
		}
	}
	return true;
}

std::shared_ptr<FText::FTextData> FText::NewData()
{
	return std::allocate_shared<FTextData>(TTextDataAllocator<FTextData>());
}

FString FText::NewDisplayString()
{
	return FTextStoragePool::Get().TakeString();
}

// Takes over the string and marks the result as produced at run time. The flag keeps it from being
// gathered for localization and from matching in a deep compare in IdenticalTo.
FText FText::MakeTransient(FString&& DisplayString)
{
	std::shared_ptr<FTextData> Data = NewData();
	Data->Display = MoveTemp(DisplayString);
	return FText(MoveTemp(Data), ETextFlag::Transient);
}

// This and the case and trim functions below start from the display string alone, so the result
// has no namespace or key even if no character changed.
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

// Needs an identity, some content and neither of the two flags; a text from FromString fails on
// both the identity and the flag.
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

// Differs from AsCultureInvariant only in the extra flag that records where the text came from.
FText FText::FromString(FString&& String)
{
	std::shared_ptr<FTextData> Data = NewData();
	Data->Display = MoveTemp(String);
	return FText(MoveTemp(Data), ETextFlag::CultureInvariant | ETextFlag::InitializedFromString);
}

FText FText::AsCultureInvariant(const FString& String)
{
	return AsCultureInvariant(FString(String));
}

FText FText::AsCultureInvariant(FString&& String)
{
	std::shared_ptr<FTextData> Data = NewData();
	Data->Display = MoveTemp(String);
	return FText(MoveTemp(Data), ETextFlag::CultureInvariant);
}

// The flags belong to each text and not to the shared data, so setting one on this by-value copy
// leaves the caller's text alone. Namespace and key are kept.
FText FText::AsCultureInvariant(FText Text)
{
	Text.Flags |= ETextFlag::CultureInvariant;
	return Text;
}

// Null Options means the default formatting, here and in the two integer versions below.
FText FText::AsNumberDouble(double Val, const FNumberFormattingOptions* Options)
{
	FString Display = NewDisplayString();
	AppendDouble(Display, Val, Options ? *Options : FNumberFormattingOptions());
	return MakeTransient(MoveTemp(Display));
}

FText FText::AsNumberInt64(int64 Val, const FNumberFormattingOptions* Options)
{
	FString Display = NewDisplayString();
	AppendSigned(Display, Val, Options ? *Options : FNumberFormattingOptions());
	return MakeTransient(MoveTemp(Display));
}

FText FText::AsNumberUInt64(uint64 Val, const FNumberFormattingOptions* Options)
{
	FString Display = NewDisplayString();
	AppendUnsigned(Display, Val, false, Options ? *Options : FNumberFormattingOptions());
	return MakeTransient(MoveTemp(Display));
}

// Scales by 100 before rounding, so the digit options apply to the percentage: 0.25 shows as
// "25%". The sign is appended to special values as well, giving "NaN%".
FText FText::AsPercent(double Val, const FNumberFormattingOptions* const Options)
{
	const FNumberFormattingOptions PercentOptions = Options ? *Options : FNumberFormattingOptions().SetMaximumFractionalDigits(0);
	FString Display = NewDisplayString();
	AppendDouble(Display, Val * 100.0, PercentOptions);
	Display.AppendChar('%');
	return MakeTransient(MoveTemp(Display));
}

namespace
{
	// The argument as formatted text shows it (numbers with the default formatting).
	void AppendArgument(FString& Out, const FFormatArgumentValue& Argument)
	{
		switch (Argument.GetType())
		{
		case EFormatArgumentType::Int:
			AppendSigned(Out, Argument.GetIntValue(), FNumberFormattingOptions());
			return;
		case EFormatArgumentType::UInt:
			AppendUnsigned(Out, Argument.GetUIntValue(), false, FNumberFormattingOptions());
			return;
		case EFormatArgumentType::Float:
		case EFormatArgumentType::Double:
			AppendDouble(Out, Argument.GetDoubleValue(), FNumberFormattingOptions());
			return;
		case EFormatArgumentType::Text:
		case EFormatArgumentType::Gender:
		default:
			Out += Argument.GetTextValue().ToString();
			return;
		}
	}

	// Appends the expanded pattern; Lookup(Name, NameLength) returns the argument or null. A backtick escapes the
	// next brace or backtick.
	template <typename LookupType>
	void AppendExpandedPattern(FString& Out, const FString& Pattern, LookupType Lookup)
	{
		// The pattern is read once from left to right, and an argument's text is appended without
		// being scanned, so braces inside an argument stay as they are.
		const int32 Length = Pattern.Len();
		for (int32 Index = 0; Index < Length; ++Index)
		{
			const TCHAR Char = Pattern[Index];
			// A backtick before any other character, or at the very end, is ordinary text.
			if (Char == '`' && Index + 1 < Length && (Pattern[Index + 1] == '{' || Pattern[Index + 1] == '}' || Pattern[Index + 1] == '`'))
			{
				Out.AppendChar(Pattern[++Index]);
				continue;
			}
			if (Char != '{')
			{
				Out.AppendChar(Char);
				continue;
			}
			// Another opening brace before the closing one ends the search. In "{a{0}" the first
			// brace is therefore plain text and "{0}" is still expanded.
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
				Out.AppendChar(Char);
				continue;
			}
			if (const FFormatArgumentValue* Argument = Lookup(*Pattern + Index + 1, Close - Index - 1))
			{
				AppendArgument(Out, *Argument);
			}
			else
			{
				// An unknown placeholder stays visible, braces included: "{5}" with two arguments
				// is shown as "{5}".
				Out.AppendChars(*Pattern + Index, Close - Index + 1);
			}
			// Lands on the closing brace; the loop's increment then steps past it.
			Index = Close;
		}
	}

	// Nine digits at most, as 999999999 still fits an int32 and no overflow check is needed.
	// OutIndex is written only on success, and an empty name fails.
	bool ParseArgumentIndex(const TCHAR* Name, int32 NameLength, int32& OutIndex)
	{
		if (NameLength <= 0 || NameLength > 9)
		{
			return false;
		}
		int32 Value = 0;
		for (int32 Index = 0; Index < NameLength; ++Index)
		{
			if (!FChar::IsDigit(Name[Index]))
			{
				return false;
			}
			Value = Value * 10 + (Name[Index] - '0');
		}
		OutIndex = Value;
		return true;
	}
}

FText FText::FormatArgumentList(const FTextFormat& Fmt, const FFormatArgumentValue* Arguments, int32 NumArguments)
{
	FString Display = NewDisplayString();
	AppendExpandedPattern(Display, Fmt.GetSourceText().ToString(), [Arguments, NumArguments](const TCHAR* Name, int32 NameLength) -> const FFormatArgumentValue* {
		int32 ArgumentIndex = INDEX_NONE;
		// Parsing must come first, since it sets the index that is then checked against the count.
		// Digits alone cannot give a negative index.
		return ParseArgumentIndex(Name, NameLength, ArgumentIndex) && ArgumentIndex < NumArguments ? &Arguments[ArgumentIndex] : nullptr;
	});
	return MakeTransient(MoveTemp(Display));
}

FText FText::Format(FTextFormat Fmt, FFormatOrderedArguments InArguments)
{
	return FormatArgumentList(Fmt, InArguments.GetData(), InArguments.Num());
}

FText FText::Format(FTextFormat Fmt, FFormatNamedArguments InArguments)
{
	FString Display = NewDisplayString();
	AppendExpandedPattern(Display, Fmt.GetSourceText().ToString(), [&InArguments](const TCHAR* Name, int32 NameLength) -> const FFormatArgumentValue* {
		// The name is a slice of the pattern without a terminator, so it is copied into a string
		// for the lookup. Digits have no special meaning here: "{0}" looks for an argument named
		// "0".
		return InArguments.Find(FString(NameLength, Name));
	});
	return MakeTransient(MoveTemp(Display));
}

// No delimiter is added before the first or after the last item, and an empty array gives an empty
// text.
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

// Primary and Secondary ignore case; other levels compare exactly. Only the display strings count,
// so texts with different keys can be equal.
int32 FText::CompareTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel) const
{
	const bool bIgnoreCase = ComparisonLevel == ETextComparisonLevel::Primary || ComparisonLevel == ETextComparisonLevel::Secondary;
	return bIgnoreCase ? CompareToCaseIgnored(Other) : ToString().Compare(Other.ToString(), ESearchCase::CaseSensitive);
}

int32 FText::CompareToCaseIgnored(const FText& Other) const
{
	return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase);
}

// Tests from strongest to weakest: shared data first, then identity, then characters if the flags
// ask for it. Equal looks alone are not enough without a flag.
bool FText::IdenticalTo(const FText& Other, const ETextIdenticalModeFlags CompareModeFlags) const
{
	if (Data == Other.Data)
	{
		return true;
	}
	// When both texts have an identity it settles the answer, even if their display strings
	// differ.
	if (Data->bHasIdentity && Other.Data->bHasIdentity)
	{
		return Data->Namespace.Equals(Other.Data->Namespace, ESearchCase::CaseSensitive) && Data->Key.Equals(Other.Data->Key, ESearchCase::CaseSensitive);
	}
	if (EnumHasAnyFlags(CompareModeFlags, ETextIdenticalModeFlags::DeepCompare) && !Data->bHasIdentity && !Other.Data->bHasIdentity
		&& !IsTransient() && !Other.IsTransient())
	{
		return Data->Display.Equals(Other.Data->Display, ESearchCase::CaseSensitive);
	}
	// Also reached when just one of the texts has an identity, which the deep compare above rules
	// out.
	if (EnumHasAnyFlags(CompareModeFlags, ETextIdenticalModeFlags::LexicalCompareInvariants) && IsCultureInvariant() && Other.IsCultureInvariant())
	{
		return Data->Display.Equals(Other.Data->Display, ESearchCase::CaseSensitive);
	}
	return false;
}

// Makes new data, so texts that share the old data keep their key. The flags carry over except
// Transient, which would keep the newly keyed text from being gathered.
FText FText::ChangeKey(const FString& Namespace, const FString& Key, const FText& Text)
{
	FText Result = CreateLocalized(Namespace, Key, Text.ToString());
	Result.Flags = Text.Flags & ~(uint32)ETextFlag::Transient;
	return Result;
}

// Source becomes the display string directly; no translation is looked up.
FText FText::CreateLocalized(const FString& Namespace, const FString& Key, const FString& Source)
{
	std::shared_ptr<FTextData> Data = NewData();
	Data->Display = Source;
	Data->Namespace = Namespace;
	Data->Key = Key;
	Data->bHasIdentity = true;
	return FText(MoveTemp(Data), 0);
}

// Goes through the same function as Format, so the result matches what a placeholder would show.
FString FFormatArgumentValue::ToFormattedString() const
{
	FString Result;
	AppendArgument(Result, *this);
	return Result;
}

// An unset result means no identity, which differs from a namespace that is set but empty. GetKey
// works alike.
TOptional<FString> FTextInspector::GetNamespace(const FText& Text)
{
	return Text.Data->bHasIdentity ? TOptional<FString>(Text.Data->Namespace) : TOptional<FString>();
}

TOptional<FString> FTextInspector::GetKey(const FText& Text)
{
	return Text.Data->bHasIdentity ? TOptional<FString>(Text.Data->Key) : TOptional<FString>();
}

// Points into the text's data, so it is valid only while some text still holds that data.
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

// Takes the literal first, whereas CreateLocalized takes it last.
FText FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(const TCHAR* InTextLiteral, const TCHAR* InNamespace, const TCHAR* InKey)
{
	return FText::CreateLocalized(InNamespace, InKey, InTextLiteral);
}
