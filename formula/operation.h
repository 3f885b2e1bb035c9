#pragma once

namespace tremolas {

// The operation of a node of the formula tree, held as the node's
// character: a function as its one-letter code in the normalised formula,
// an operator as its own sign.
enum class Operation : char {
  kCos = 'A',
  kSin = 'B',
  kExp = 'C',
  kSquare = 'D',  // SQR
  kSqrt = 'E',
  kLn = 'F',
  kTan = 'G',
  kSinh = 'H',
  kCosh = 'I',
  kTanh = 'J',
  kArcsin = 'K',
  kArccos = 'L',
  kArctan = 'M',
  kAbs = 'N',
  kCot = 'O',
  kArcosh = 'P',
  kArtanh = 'Q',
  kArsinh = 'R',
  kSum = '+',
  kMinus = '-',  // (-left) + right, or -left alone
  kProduct = '*',
  kQuotient = '/',
  kPower = '^',
  kConstantPower = '$',  // a power whose exponent is a constant
};

// The operation a node's character stands for.
constexpr Operation OperationOf(char op) { return static_cast<Operation>(op); }
// The character of an operation in the tree and the normalised formula.
constexpr char CodeOf(Operation op) { return static_cast<char>(op); }

}  // namespace tremolas
