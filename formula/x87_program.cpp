#include "x87_program.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "compiled_formula.h"
#include "guarded_functions.h"
#include "sin_cos.h"

namespace tremolas {
namespace {

#if defined(__x86_64__)
constexpr bool kNativeCode = true;
#else
constexpr bool kNativeCode = false;
#endif

// The layout the machine code relies on: reals are the FPU's 80-bit
// extended format in 16-byte slots (tbyte loads and stores, x and y on the
// machine stack 16 bytes apart, slot and scratch offsets), and the flags
// begin with the two-byte code a negative root writes with one `mov word`.
static_assert(!kNativeCode || (sizeof(Real) == 16 && std::numeric_limits<Real>::digits == 64 &&
                               std::numeric_limits<Real>::max_exponent == 16384));
static_assert(std::is_standard_layout_v<EvalFlags> && offsetof(EvalFlags, evalError) == 0 &&
              std::is_same_v<std::underlying_type_t<decltype(EvalFlags::evalError)>, std::int16_t>);

// Set in the environment, formulas run on the compiled form alone: the
// suite runs so once to keep that path tested too.
constexpr const char* kNoNativeCodeVariable = "TREMOLAS_NO_X87";

bool NativeCodeRefused() {
  const char* value = std::getenv(kNoNativeCodeVariable);
  return value != nullptr && *value != '\0';
}

// The FPU's register stack.
constexpr int kStackSize = 8;
// The values spilled around a call (all but the one it takes) lie below the
// nudge in the scratch memory.
static_assert(X87Program::kFirstSpill + kStackSize - 1 <= X87Program::kNudge &&
              X87Program::kNudge < X87Program::kTinySquare && X87Program::kTinySquare < X87Program::kScratchSize &&
              X87Program::kKept < X87Program::kFirstSpill);

// Where a·a is beyond this bound, |a| is beyond 1e-150 and a + 1e-1000 is a
// itself (half an ulp of a is above the nudge), so the constant square is
// a·a. The bound is a double, loaded in one instruction.
constexpr double kLargestTinySquare = 1e-300;
static_assert(1e-150L * std::numeric_limits<Real>::epsilon() / 4 > kZeroNudge);

// Where x and y lie on the machine stack on entry, above the return address.
constexpr std::uint8_t kOffsetOfX = 8;
constexpr std::uint8_t kOffsetOfY = kOffsetOfX + 16;
// The registers a framed program saves to keep its pointers across calls.
constexpr std::uint8_t kSavedRegisterBytes = 24;

using UnaryHelper = Real (*)(Real, EvalFlags*);
using BinaryHelper = Real (*)(Real, Real, EvalFlags*);

// An infinity or NaN reaching a helper comes from an inline operation that
// overflowed; the helper passes it on as a NaN so that the run's result is
// not finite and the caller evaluates again the saturating way.
constexpr Real kPoison = std::numeric_limits<Real>::quiet_NaN();

template <Operation Op>
Real Unary(Real a, EvalFlags* flags) {
  if (!std::isfinite(a)) return kPoison;
  return ApplyOperation(Op, a, 0, *flags);
}
template <Operation Op>
Real Binary(Real a, Real b, EvalFlags* flags) {
  if (!std::isfinite(a) || !std::isfinite(b)) return kPoison;
  return ApplyOperation(Op, a, b, *flags);
}
Real CosHelper(Real a, EvalFlags*) { return std::isfinite(a) ? CosOf(a) : kPoison; }
Real SinHelper(Real a, EvalFlags*) { return std::isfinite(a) ? SinOf(a) : kPoison; }
Real ConstantPowerHelper(Real a, Real b, EvalFlags* flags) {
  if (!std::isfinite(a)) return kPoison;
  return ConstantPower(a, b, *flags);
}

UnaryHelper FunctionHelper(Operation op) {
  switch (op) {
    case Operation::kCos: return CosHelper;
    case Operation::kSin: return SinHelper;
    case Operation::kExp: return Unary<Operation::kExp>;
    case Operation::kSquare: return Unary<Operation::kSquare>;
    case Operation::kSqrt: return Unary<Operation::kSqrt>;
    case Operation::kLn: return Unary<Operation::kLn>;
    case Operation::kTan: return Unary<Operation::kTan>;
    case Operation::kSinh: return Unary<Operation::kSinh>;
    case Operation::kCosh: return Unary<Operation::kCosh>;
    case Operation::kTanh: return Unary<Operation::kTanh>;
    case Operation::kArcsin: return Unary<Operation::kArcsin>;
    case Operation::kArccos: return Unary<Operation::kArccos>;
    case Operation::kArctan: return Unary<Operation::kArctan>;
    case Operation::kAbs: return Unary<Operation::kAbs>;
    case Operation::kCot: return Unary<Operation::kCot>;
    case Operation::kArcosh: return Unary<Operation::kArcosh>;
    case Operation::kArtanh: return Unary<Operation::kArtanh>;
    case Operation::kArsinh: return Unary<Operation::kArsinh>;
    default: return nullptr;
  }
}

BinaryHelper OperatorHelper(Operation op) {
  switch (op) {
    case Operation::kQuotient: return Binary<Operation::kQuotient>;
    case Operation::kPower: return Binary<Operation::kPower>;
    case Operation::kConstantPower: return ConstantPowerHelper;
    default: return nullptr;
  }
}

// Whether the code of a tree calls helpers: everything but leaves, sums,
// products, negations, squares and square roots.
bool CallsHelpers(const ExprNode* node, const SlotTable& slots) {
  if (node == nullptr || SlotTable::IsSlotLetter(node->op)) return false;
  const Operation op = OperationOf(node->op);
  const bool inlined = op == Operation::kSum || op == Operation::kProduct || op == Operation::kMinus ||
                       op == Operation::kSqrt ||
                       (op == Operation::kConstantPower && IsSquareExponent(slots[node->right->op]));
  return !inlined || CallsHelpers(node->left.get(), slots) || CallsHelpers(node->right.get(), slots);
}

// Emits the code of one tree, tracking how many values the FPU stack holds.
// A program that calls helpers keeps its three pointers (registers, flags,
// scratch) in callee-saved registers; one that does not uses them where
// they arrive.
class Emitter {
 public:
  Emitter(const ExprNode* root, const SlotTable& slots) : slots_(slots), framed_(CallsHelpers(root, slots)) {}

  std::vector<std::uint8_t> Program(const ExprNode* root) {
    if (framed_) {
      Bytes({0x53, 0x41, 0x54, 0x41, 0x55});  // push rbx; push r12; push r13
      Bytes({0x48, 0x89, 0xFB});              // mov rbx, rdi (registers)
      Bytes({0x49, 0x89, 0xF4});              // mov r12, rsi (flags)
      Bytes({0x49, 0x89, 0xD5});              // mov r13, rdx (scratch)
    }
    Node(root);
    // The value stays in st0, where the caller takes it.
    if (framed_) Bytes({0x41, 0x5D, 0x41, 0x5C, 0x5B});  // pop r13; pop r12; pop rbx
    Bytes({0xC3});                                       // ret
    if (failed_) code_.clear();
    return code_;
  }

 private:
  void Node(const ExprNode* node) {
    if (node == nullptr || failed_) {
      failed_ = true;
      return;
    }
    if (node->op == 'x' || node->op == 'y') {
      Push();
      const std::uint8_t offset = (node->op == 'x' ? kOffsetOfX : kOffsetOfY) + (framed_ ? kSavedRegisterBytes : 0);
      Bytes({0xDB, 0x6C, 0x24, offset});  // fld tbyte [rsp + disp8]
      return;
    }
    if (SlotTable::IsSlotLetter(node->op)) {
      Push();
      Bytes({0xDB, static_cast<std::uint8_t>(framed_ ? 0xAB : 0xAF)});  // fld tbyte [rbx or rdi + disp32]
      Displacement(static_cast<std::int32_t>(SlotTable::IndexOf(node->op) * sizeof(Real)));
      return;
    }
    const Operation op = OperationOf(node->op);
    switch (op) {
      case Operation::kSum: return Inline(node, {0xDE, 0xC1});      // faddp: st1 += st0
      case Operation::kProduct: return Inline(node, {0xDE, 0xC9});  // fmulp
      case Operation::kMinus:
        if (node->right) return Inline(node, {0xDE, 0xE1});  // fsubrp: st1 = st0 - st1, (-l) + r
        Node(node->left.get());
        return Bytes({0xD9, 0xE0});  // fchs
      case Operation::kSqrt: return SquareRoot(node);
      case Operation::kConstantPower:
        if (IsSquareExponent(slots_[node->right->op])) return Square(node);
        break;
      default: break;
    }
    if (const UnaryHelper helper = FunctionHelper(op)) {
      Node(node->left.get());
      return Call(reinterpret_cast<const void*>(helper), 1);
    }
    if (const BinaryHelper helper = OperatorHelper(op)) {
      Node(node->left.get());
      Node(node->right.get());
      return Call(reinterpret_cast<const void*>(helper), 2);
    }
    failed_ = true;
  }

  void Inline(const ExprNode* node, std::initializer_list<std::uint8_t> operation) {
    Node(node->left.get());
    Node(node->right.get());
    Bytes(operation);
    --depth_;
  }

  // 0 for a = 0, otherwise (a + 1e-1000)², the constant power's value. The
  // nudge changes a only where |a| is below about 1e-980, so where a·a is
  // above the scratch memory's bound (and for a NaN) a·a is the square.
  void Square(const ExprNode* node) {
    Node(node->left.get());
    Reserve(2);
    Bytes({0xD9, 0xC0, 0xD8, 0xC8});                     // fld st0; fmul st0, st0
    ScratchOperation(0xDD, 0, X87Program::kTinySquare);  // fld qword [scratch + bound]
    Bytes({0xDF, 0xE9});                                 // fucomip st0, st1 (bound against a·a)
    Bytes({0x0F, 0x83});                                 // jae tiny (not below: a·a within the bound)
    const std::size_t toTiny = Hole();
    Bytes({0xDD, 0xD9});  // fstp st1
    Bytes({0xE9});        // jmp done
    const std::size_t toDone = Hole();
    Patch(toTiny);
    Bytes({0xDD, 0xD8});                            // fstp st0
    Bytes({0xD9, 0xC0});                            // fld st0
    ScratchOperation(0xDB, 5, X87Program::kNudge);  // fld tbyte [scratch + nudge]
    Bytes({0xDE, 0xC1, 0xD8, 0xC8});                // faddp; fmul st0, st0
    Bytes({0xD9, 0xEE, 0xDB, 0xEA});                // fldz; fucomi st0, st2 (0 against a)
    // The square unless a is 0: below (carry), above (neither carry nor
    // zero), or not a number (carry), so that an infinity stays one.
    Bytes({0xDA, 0xC1, 0xDB, 0xD1});  // fcmovb st0, st1; fcmovnbe st0, st1
    Bytes({0xDD, 0xD9, 0xDD, 0xD9});  // fstp st1; fstp st1
    Patch(toDone);
  }

  // √a, or 0 with the negative-root flag for a negative a (|a·0|, so that
  // -∞ from an overflow becomes a NaN instead).
  void SquareRoot(const ExprNode* node) {
    Node(node->left.get());
    Reserve(1);
    Bytes({0xD9, 0xEE, 0xDF, 0xF1});  // fldz; fcomip st, st1 (0 against a)
    Bytes({0x0F, 0x87});              // ja negative
    const std::size_t toNegative = Hole();
    Bytes({0xD9, 0xFA});  // fsqrt
    Bytes({0xE9});        // jmp done
    const std::size_t toDone = Hole();
    Patch(toNegative);
    Bytes({0xD9, 0xEE, 0xDE, 0xC9, 0xD9, 0xE1});  // fldz; fmulp; fabs
    // mov word [flags], the negative-root flag (the first field of the flags)
    if (framed_) {
      Bytes({0x66, 0x41, 0xC7, 0x04, 0x24});
    } else {
      Bytes({0x66, 0xC7, 0x06});
    }
    Bytes({static_cast<std::uint8_t>(EvalError::kNegativeRoot), 0x00});
    Patch(toDone);
  }

  // Calls a helper with the top one or two stack values as its arguments;
  // the values below them are spilled around the call.
  void Call(const void* helper, int arity) {
    if (failed_) return;
    const std::uint8_t frame = arity == 1 ? 0x10 : 0x20;
    Bytes({0x48, 0x83, 0xEC, frame});                 // sub rsp, frame
    if (arity == 2) Bytes({0xDB, 0x7C, 0x24, 0x10});  // fstp tbyte [rsp + 16]
    Bytes({0xDB, 0x3C, 0x24});                        // fstp tbyte [rsp]
    depth_ -= arity;
    const int live = depth_;
    for (int k = 0; k < live; ++k) ScratchOperation(0xDB, 7, X87Program::kFirstSpill + k);
    Bytes({0x4C, 0x89, 0xE7});  // mov rdi, r12
    Bytes({0x48, 0xB8});        // movabs rax, helper
    const auto address = reinterpret_cast<std::uint64_t>(helper);
    for (int i = 0; i < 8; ++i) Bytes({static_cast<std::uint8_t>(address >> (8 * i))});
    Bytes({0xFF, 0xD0});               // call rax
    Bytes({0x48, 0x83, 0xC4, frame});  // add rsp, frame
    if (live > 0) {
      ScratchOperation(0xDB, 7, X87Program::kKept);
      for (int k = live - 1; k >= 0; --k) ScratchOperation(0xDB, 5, X87Program::kFirstSpill + k);
      ScratchOperation(0xDB, 5, X87Program::kKept);
    }
    Push();
  }

  // An FPU operation (opcode, ModRM reg field) on a scratch entry: through
  // r13 when framed, through rdx otherwise.
  void ScratchOperation(std::uint8_t opcode, std::uint8_t reg, std::size_t index) {
    const std::uint8_t base = framed_ ? 0b101 : 0b010;
    if (framed_) Bytes({0x41});
    Bytes({opcode, static_cast<std::uint8_t>(0b10'000'000 | (reg << 3) | base)});
    Displacement(static_cast<std::int32_t>(index * sizeof(Real)));
  }

  void Push() { Reserve(1), ++depth_; }
  // Squares and roots need room for one or two values while they work.
  void Reserve(int extra) {
    if (depth_ + extra > kStackSize) failed_ = true;
  }

  std::size_t Hole() {
    const std::size_t at = code_.size();
    Displacement(0);
    return at;
  }
  void Patch(std::size_t hole) {
    const std::int32_t distance = static_cast<std::int32_t>(code_.size() - (hole + 4));
    std::memcpy(code_.data() + hole, &distance, 4);
  }
  void Displacement(std::int32_t value) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    code_.insert(code_.end(), bytes, bytes + 4);
  }
  void Bytes(std::initializer_list<std::uint8_t> bytes) { code_.insert(code_.end(), bytes); }

  const SlotTable& slots_;
  const bool framed_;
  std::vector<std::uint8_t> code_;
  int depth_ = 0;
  bool failed_ = false;
};

}  // namespace

X87Program X87Program::Compile(const ExprNode* root, const SlotTable& slots) {
  X87Program program;
  if (!kNativeCode || root == nullptr || NativeCodeRefused()) return program;
  program.code_ =
      std::make_shared<const ExecutableMemory>(ExecutableMemory::FromCode(Emitter(root, slots).Program(root)));
  program.scratch_[kNudge] = kZeroNudge;
  std::memcpy(&program.scratch_[kTinySquare], &kLargestTinySquare, sizeof kLargestTinySquare);
  return program;
}

}  // namespace tremolas
