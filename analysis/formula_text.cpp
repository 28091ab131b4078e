#include "analysis/formula_text.h"

#include <cmath>
#include <string_view>

#include "document/model/number_text.h"

namespace {

constexpr float LN10 = 2.30258509f;
constexpr int SIGNIFICANT_DIGITS = 4;
// e^a of a larger a no longer fits a float32; such a power fit keeps its
// exponent form.
constexpr float LARGEST_MULTIPLIER_EXPONENT = 88.0f;

struct Shown {
    float value = 0.0f;
    std::string text;  // leading blank for a value that is not negative
};

// A value as the formula shows it: ".5" gets its leading zero, and an
// exponent form is bracketed so that it reads as one factor of the term.
Shown shown(float value, bool bracketExponent) {
    Shown s;
    s.value = static_cast<float>(roundShown(value, SIGNIFICANT_DIGITS));
    s.text = numberText(s.value);
    if (s.text.size() >= 2 && s.text[1] == '.') s.text.insert(1, "0");
    if (bracketExponent && s.text.find('E') != std::string::npos) {
        s.text = s.text.substr(0, 1) + "(" + s.text.substr(1) + ")";
    }
    return s;
}

std::string withoutLeadingBlank(std::string_view text) {
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return std::string(text);
}

// The blank before a positive number becomes its plus sign.
std::string withPlusSign(std::string_view text) {
    if (!text.empty() && text.front() == ' ') return "+" + std::string(text.substr(1));
    return std::string(text);
}

struct Terms {
    Shown a;
    Shown b;
    Shown c;
    Shown r;
    bool multiplier = false;  // a power fit shown as e^A times x^B
    std::string head;
    std::string lnText;
    std::string expText;
    bool marks = false;
};

std::string aTerm(const Terms& t) {
    if (t.a.value == 0.0f) return "";
    if (t.multiplier) return withoutLeadingBlank(t.a.text);
    return t.a.value < 0.0f ? " " + t.a.text : " +" + t.a.text.substr(1);
}

std::string bTerm(const Terms& t) {
    if (!t.multiplier && t.b.value == 1.0f) return "";
    if (!t.multiplier && t.b.value == -1.0f) return "-";
    return withoutLeadingBlank(t.b.text);
}

std::string rPart(const Terms& t) {
    return "    <r =" + t.r.text + ">";
}

std::string closing(const Terms& t) {
    return t.marks ? ")^" : ")";
}

// Only a term with an exponent gets a closing mark: a lone mark would raise
// everything after it, r included.
std::string powerMultiplierForm(const Terms& t) {
    std::string xPart;
    if (t.b.value < 0.0f) {
        xPart = "x^(" + bTerm(t) + ")";
    } else if (t.b.value != 0.0f) {
        xPart = "x^" + bTerm(t);
    }
    const std::string mark = t.marks && !xPart.empty() ? "^" : "";
    return t.head + aTerm(t) + xPart + mark + rPart(t);
}

// A term of the parabola: nothing for a coefficient of 0 and the power alone,
// with its sign, for one of 1 or -1. The first term shows no plus sign.
std::string parabolaTerm(const Shown& coefficient, std::string_view power, bool plusSign) {
    if (coefficient.value == 0.0f) return "";
    if (coefficient.value == 1.0f) return (plusSign ? "+" : "") + std::string(power);
    if (coefficient.value == -1.0f) return "-" + std::string(power);
    return (plusSign ? withPlusSign(coefficient.text) : withoutLeadingBlank(coefficient.text)) +
           std::string(power);
}

std::string quadratic(const Terms& t) {
    std::string aPart = parabolaTerm(t.a, "x^2", false);
    if (!aPart.empty()) aPart += t.marks ? "^ " : " ";
    std::string bPart = parabolaTerm(t.b, "x", true);
    if (!bPart.empty()) bPart += " ";
    std::string cPart = t.c.value != 0.0f ? withPlusSign(t.c.text) : "";
    if (t.a.value == 0.0f && t.b.value == 0.0f && t.c.value == 0.0f) cPart = "0";
    return t.head + aPart + bPart + cPart + rPart(t);
}

std::string byFormula(const Terms& t, int k) {
    const bool withB = t.b.value != 0.0f;
    switch (k) {
        case 1:
            return t.head + (withB ? bTerm(t) + "x" : "") + aTerm(t) + rPart(t);
        case 2:
            return t.head + t.expText + (withB ? bTerm(t) + "x" : "") + aTerm(t) + closing(t) + rPart(t);
        case 3:
            return t.head + (withB ? bTerm(t) + t.lnText : "") + aTerm(t) + rPart(t);
        case 4:
            if (t.multiplier) return powerMultiplierForm(t);
            return t.head + t.expText + (withB ? bTerm(t) + t.lnText : "") + aTerm(t) + closing(t) + rPart(t);
        default:
            return quadratic(t);
    }
}

}  // namespace

std::string FormulaText(int16_t withMarks, int p, int k, const Document& d, const AppState& state) {
    if (p < 1 || p > MAX_SERIES || k < 1 || k > FORMULA_COUNT) return "";
    const bool natural = state.naturalLog != 0;
    auto a = static_cast<float>(d.coefA[k][p]);
    auto b = static_cast<float>(d.coefB[k][p]);
    const auto c = static_cast<float>(d.coefC[p]);
    // The engine keeps every logarithm natural; common logarithms scale the
    // coefficients that stand beside a logarithm or an exponent.
    if (!natural && k == 2) {
        a /= LN10;
        b /= LN10;
    }
    if (!natural && k == 3) b *= LN10;
    Terms t;
    t.multiplier = k == 4 && std::fabs(a) < LARGEST_MULTIPLIER_EXPONENT;
    if (t.multiplier) {
        a = std::exp(a);
    } else if (k == 4 && !natural) {
        a /= LN10;
    }
    t.a = shown(a, true);
    t.b = shown(b, true);
    t.c = shown(c, true);
    t.r = shown(d.corrR[k][p], false);
    t.head = "y" + std::to_string(p) + " = ";
    t.lnText = natural ? " Ln(x)" : " Log(x)";
    t.expText = natural ? "e^( " : "10^( ";
    t.marks = withMarks != 0;
    return byFormula(t, k);
}
