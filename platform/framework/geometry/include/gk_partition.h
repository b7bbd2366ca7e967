// A knot vector: a degree and the distinct knots with their multiplicities, increasing. The full list repeats
// each knot by its multiplicity and has count + degree + 1 entries for count control points. Knots closer
// than the tolerance are one knot.
#pragma once

#include <vector>

#include "zorqdynamicarray.h"

class Gk_Domain;

class Gk_Partition {
 public:
  // Walks the distinct knots in increasing order.
  class Iterator {
   public:
    explicit Iterator(int index = 0) : index_(index) {}
    int index() const { return index_; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    int index_;
  };

  Gk_Partition();  // degree 0 and no knots: not valid
  Gk_Partition(int degree, double tolerance);
  // From distinct knots and multiplicities; with merge, knots closer than the tolerance are joined and their
  // multiplicities added.
  Gk_Partition(int degree, const double* knots, int knotCount, const int* multiplicities, int multiplicityCount,
               bool merge, double tolerance);
  // From a full knot list.
  Gk_Partition(int degree, const ZORQDynamicArray<double>& fullKnots, double tolerance);

  int degree() const { return degree_; }
  double tolerance() const { return tolerance_; }
  // At least two distinct knots and a positive degree, with multiplicities that sum past the degree.
  bool isValid() const;

  int size() const { return static_cast<int>(knots_.size()); }  // distinct knots
  double knot(int i) const { return knots_[i]; }
  int multiplicity(int i) const { return multiplicities_[i]; }
  Iterator begin() const { return Iterator(0); }
  Iterator end() const { return Iterator(size()); }
  double operator[](const Iterator& it) const { return knots_[it.index()]; }
  // The multiplicity at the iterator; at the ends at most the degree, the count a periodic seam carries.
  int mltp(const Iterator& it) const;

  // Adds a knot, or raises the multiplicity of one within the tolerance.
  void insert(double knot, int multiplicity = 1);
  // full: every knot repeated by its multiplicity; otherwise the distinct knots.
  ZORQDynamicArray<double> knotList(bool full) const;
  // The distinct knots and their multiplicities. periodic: the end multiplicities are capped at the degree, as a
  // periodic kernel record carries them. merge: knots within the tolerance count as one.
  void breakMultList(ZORQDynamicArray<double>& knots, ZORQDynamicArray<int>& multiplicities, bool periodic,
                     bool merge) const;
  // Sum of the multiplicities less degree + 1: the number of control points the knots carry.
  int numberOfControlPoints() const;
  // The parameter range: from the knot at full index degree to the one at full index count.
  Gk_Domain domain() const;
  // Every knot k moved to scale·k + shift; a negative scale reverses the order.
  void apply(double scale, double shift);

  std::vector<double> fullKnots() const;
  void setFullKnots(const std::vector<double>& full);

 private:
  int degree_ = 0;
  double tolerance_ = 0.0;
  std::vector<double> knots_;
  std::vector<int> multiplicities_;
};
