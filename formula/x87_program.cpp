#include "x87_program.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "compiled_formula.h"
#include "guarded_functions.h"

namespace tremolas {
namespace {

#if defined(__x86_64__)
constexpr bool kNativeCode = true;
#else
constexpr bool kNativeCode = false;
#endif

// The FPU's register stack.
constexpr int kStackSize = 8;

// Where x and y lie on the machine stack, above the return address and the
// three saved registers.
constexpr std::uint8_t kOffsetOfX = 8 + 24;
constexpr std::uint8_t kOffsetOfY = kOffsetOfX + 16;

using UnaryHelper = Real (*)(Real, EvalFlags*);
using BinaryHelper = Real (*)(Real, Real, EvalFlags*);

template <char Op>
Real Unary(Real a, EvalFlags* flags) {
  return ApplyOperation(Op, a, 0, *flags);
}
template <char Op>
Real Binary(Real a, Real b, EvalFlags* flags) {
  return ApplyOperation(Op, a, b, *flags);
}
Real CosHelper(Real a, EvalFlags*) { return std::cos(a); }
Real SinHelper(Real a, EvalFlags*) { return std::sin(a); }
Real SquareHelper(Real a, EvalFlags* flags) { return PowerConstOf(a, 2, *flags); }
Real ConstantPowerHelper(Real a, Real b, EvalFlags* flags) { return ConstantPower(a, b, *flags); }

UnaryHelper FunctionHelper(char op) {
  switch (op) {
    case 'A': return CosHelper;
    case 'B': return SinHelper;
    case 'C': return Unary<'C'>;
    case 'D': return Unary<'D'>;
    case 'E': return Unary<'E'>;
    case 'F': return Unary<'F'>;
    case 'G': return Unary<'G'>;
    case 'H': return Unary<'H'>;
    case 'I': return Unary<'I'>;
    case 'J': return Unary<'J'>;
    case 'K': return Unary<'K'>;
    case 'L': return Unary<'L'>;
    case 'M': return Unary<'M'>;
    case 'N': return Unary<'N'>;
    case 'O': return Unary<'O'>;
    case 'P': return Unary<'P'>;
    case 'Q': return Unary<'Q'>;
    case 'R': return Unary<'R'>;
    default: return nullptr;
  }
}

BinaryHelper OperatorHelper(char op) {
  switch (op) {
    case '/': return Binary<'/'>;
    case '^': return Binary<'^'>;
    case '$': return ConstantPowerHelper;
    default: return nullptr;
  }
}

// Emits the code of one tree, tracking how many values the FPU stack holds.
class Emitter {
 public:
  explicit Emitter(const SlotTable& slots) : slots_(slots) {}

  std::vector<std::uint8_t> Program(const ExprNode* root) {
    Bytes({0x53, 0x41, 0x54, 0x41, 0x55});  // push rbx; push r12; push r13
    Bytes({0x48, 0x89, 0xFB});              // mov rbx, rdi (registers)
    Bytes({0x49, 0x89, 0xF4});              // mov r12, rsi (flags)
    Bytes({0x49, 0x89, 0xD5});              // mov r13, rdx (scratch)
    Node(root);
    // The value stays in st0, where the caller takes it.
    Bytes({0x41, 0xDD, 0xBD});  // fnstsw [r13 + disp32]
    Displacement(static_cast<std::int32_t>(X87Program::kStatus * sizeof(Real)));
    Bytes({0x41, 0x5D, 0x41, 0x5C, 0x5B, 0xC3});  // pop r13; pop r12; pop rbx; ret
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
      Bytes({0xDB, 0x6C, 0x24, node->op == 'x' ? kOffsetOfX : kOffsetOfY});  // fld tbyte [rsp + disp8]
      return;
    }
    if (SlotTable::IsSlotLetter(node->op)) {
      Push();
      Bytes({0xDB, 0xAB});  // fld tbyte [rbx + disp32]
      Displacement(static_cast<std::int32_t>(SlotTable::IndexOf(node->op) * sizeof(Real)));
      return;
    }
    switch (node->op) {
      case '+': return Inline(node, {0xDE, 0xC1});  // faddp: st1 += st0
      case '*': return Inline(node, {0xDE, 0xC9});  // fmulp
      case '-':
        if (node->right) return Inline(node, {0xDE, 0xE1});  // fsubrp: st1 = st0 - st1, (-l) + r
        Node(node->left.get());
        return Bytes({0xD9, 0xE0});  // fchs
      case 'E': return SquareRoot(node);
      case '$':
        if (slots_[node->right->op] == 2) return Square(node);
        break;
      default: break;
    }
    if (const UnaryHelper helper = FunctionHelper(node->op)) {
      Node(node->left.get());
      return Call(reinterpret_cast<const void*>(helper), 1);
    }
    if (const BinaryHelper helper = OperatorHelper(node->op)) {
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

  // a·a, or the general constant power where the base is tiny.
  void Square(const ExprNode* node) {
    Node(node->left.get());
    Reserve(2);
    Bytes({0xD9, 0xC0, 0xD9, 0xE1});  // fld st0; fabs
    LoadScratch(X87Program::kTinyBase);
    Bytes({0xDF, 0xF1, 0xDD, 0xD8});  // fcomip st, st1; fstp st0
    Guarded({0xD8, 0xC8}, reinterpret_cast<const void*>(SquareHelper));  // fmul st0, st0
  }

  // √a inline, or the guard's value for a negative a.
  void SquareRoot(const ExprNode* node) {
    Node(node->left.get());
    Reserve(1);
    Bytes({0xD9, 0xEE, 0xDF, 0xF1});  // fldz; fcomip st, st1
    Guarded({0xD9, 0xFA}, reinterpret_cast<const void*>(FunctionHelper('E')));  // fsqrt
  }

  // After a comparison: "ja" to a call of `helper`, otherwise `fast`.
  void Guarded(std::initializer_list<std::uint8_t> fast, const void* helper) {
    Bytes({0x0F, 0x87});  // ja slow
    const std::size_t toSlow = Hole();
    Bytes(fast);
    Bytes({0xE9});  // jmp done
    const std::size_t toDone = Hole();
    Patch(toSlow);
    Call(helper, 1);
    Patch(toDone);
  }

  // Calls a helper with the top one or two stack values as its arguments;
  // the values below them are spilled around the call.
  void Call(const void* helper, int arity) {
    if (failed_) return;
    const std::uint8_t frame = arity == 1 ? 0x10 : 0x20;
    Bytes({0x48, 0x83, 0xEC, frame});  // sub rsp, frame
    if (arity == 2) Bytes({0xDB, 0x7C, 0x24, 0x10});  // fstp tbyte [rsp + 16]
    Bytes({0xDB, 0x3C, 0x24});                         // fstp tbyte [rsp]
    depth_ -= arity;
    const int live = depth_;
    for (int k = 0; k < live; ++k) StoreScratch(X87Program::kFirstSpill + k);
    Bytes({0x4C, 0x89, 0xE7});  // mov rdi, r12
    Bytes({0x48, 0xB8});        // movabs rax, helper
    std::uint64_t address = reinterpret_cast<std::uint64_t>(helper);
    for (int i = 0; i < 8; ++i) Bytes({static_cast<std::uint8_t>(address >> (8 * i))});
    Bytes({0xFF, 0xD0});                 // call rax
    Bytes({0x48, 0x83, 0xC4, frame});  // add rsp, frame
    if (live > 0) {
      StoreScratch(X87Program::kKept);
      for (int k = live - 1; k >= 0; --k) LoadScratch(X87Program::kFirstSpill + k);
      LoadScratch(X87Program::kKept);
    }
    Push();
  }

  void StoreScratch(std::size_t index) {
    Bytes({0x41, 0xDB, 0xBD});  // fstp tbyte [r13 + disp32]
    Displacement(static_cast<std::int32_t>(index * sizeof(Real)));
  }
  void LoadScratch(std::size_t index) {
    Bytes({0x41, 0xDB, 0xAD});  // fld tbyte [r13 + disp32]
    Displacement(static_cast<std::int32_t>(index * sizeof(Real)));
  }

  void Push() { Reserve(1), ++depth_; }
  // Squares and roots need room for one or two values while they test
  // their operand.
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
  std::vector<std::uint8_t> code_;
  int depth_ = 0;
  bool failed_ = false;
};

}  // namespace

void X87Program::ClearExceptions() {
#if defined(__x86_64__)
  asm volatile("fnclex");
#endif
}

X87Program X87Program::Compile(const ExprNode* root, const SlotTable& slots) {
  X87Program program;
  if (!kNativeCode || root == nullptr) return program;
  program.code_ = ExecutableMemory::FromCode(Emitter(slots).Program(root));
  program.scratch_[kTinyBase] = kTinyPowerBase;
  return program;
}

}  // namespace tremolas
