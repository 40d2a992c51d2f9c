// The review board's rules: where a design's figures turn into RED, AMBER and GREEN findings, how a
// design and a flight are scored, and how much fuel the Moon flight starts with. The evaluation and
// every text that states a rule take the numbers from here.
#pragma once

// Thrust-to-weight ratio. Below LiftOffTWR the rocket stays on the pad; below MinTWR it climbs so slowly
// that gravity eats the fuel (both RED); above HighTWR the payload is shaken (AMBER); real launch vehicles
// fly in the sweet spot (GREEN).
inline constexpr double LiftOffTWR = 1.0;
inline constexpr double MinTWR = 1.15;
inline constexpr double HighTWR = 2.5;
inline constexpr double SweetSpotMinTWR = 1.3;
inline constexpr double SweetSpotMaxTWR = 2.0;

// Budget left as a share of the mission's budget: a thin reserve is AMBER, a healthy one GREEN.
inline constexpr double ThinBudgetReserve = 0.05;
inline constexpr double HealthyBudgetReserve = 0.2;

// Fuel margin in percent of what the trip needs: a thin margin is AMBER, a comfortable one GREEN.
inline constexpr double ThinFuelMarginPct = 10;
inline constexpr double ComfortableFuelMarginPct = 20;

// Room left in the ship, as a share of its maximum payload, below which it is almost full (AMBER).
inline constexpr double AlmostFullPayloadShare = 0.1;

// The design score: budget, thrust and fuel earn up to DesignPartPoints each. The budget part is full at
// FullPointsBudgetReserve, the fuel part at ComfortableFuelMarginPct. A NO-GO design keeps a share.
inline constexpr int DesignPartPoints = 20;
inline constexpr int DesignScoreMax = 3 * DesignPartPoints;
inline constexpr double FullPointsBudgetReserve = 0.25;
inline constexpr double SweetSpotThrustPoints = DesignPartPoints;
inline constexpr double FlyableThrustPoints = 14; // from MinTWR to HighTWR outside the sweet spot
inline constexpr double HighThrustPoints = 8;     // above HighTWR
inline constexpr double NoGoScoreShare = 0.5;

// The flight's points: a landing earns LandingPoints and up to FuelLeftPoints more for a full tank.
inline constexpr int LandingPoints = 30;
inline constexpr int FuelLeftPoints = 10;
inline constexpr int FlightScoreMax = LandingPoints + FuelLeftPoints;
inline constexpr int FinalScoreMax = DesignScoreMax + FlightScoreMax;

// The lowest final score of each grade above D.
inline constexpr int GradeAScore = 85;
inline constexpr int GradeBScore = 70;
inline constexpr int GradeCScore = 55;
// A design that a perfect flight would lift to grade A is a good one: when it crashes, the landing is
// to be tried again, not the design.
inline constexpr int GoodDesignScore = GradeAScore - FlightScoreMax;

// The Moon flight's start fuel in percent: MoonFuelAtNoMarginPct plus MoonFuelPerMarginPct for each
// percent of fuel margin, kept between the two limits.
inline constexpr double MoonFuelAtNoMarginPct = 60;
inline constexpr double MoonFuelPerMarginPct = 2;
inline constexpr double MinMoonFuelPct = 35;
inline constexpr double MaxMoonFuelPct = 100;

// Rockets fly at 1.2 to 3 times their weight and weigh a few thousand tonnes. Far beyond both, the
// launch's figures would grow too long to read or overflow: a design past these cannot be judged.
inline constexpr double MaxLaunchMassKg = 1e12;
inline constexpr double MaxLaunchThrustToWeight = 1e6;
