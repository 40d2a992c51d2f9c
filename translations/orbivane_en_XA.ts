<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AssetCheck</name>
    <message>
        <source>not a picture that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a usable part file: %1</source>
        <extracomment>%1 is why, such as: line 2: the mass &quot;16,5 t&quot; has a comma</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>All %n pictures and part files were found and read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files are missing or broken.</source>
        <extracomment>%1 is how many files are missing or broken, %n how many were checked.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Callouts</name>
    <message>
        <source>No lift-off: thrust too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine cut-off: out of fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booster separation: on the way to orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mission lost: the rocket fell back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready for launch. Hold space to climb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit. Bring the tone to the reference tone and hold it there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landing. Space brakes, left and right steer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto landing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual landing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash. Mission lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 metres, down %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchdown, down %1, %2 metres from the pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude %1 feet, speed %2 metres per second, fuel %3 gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready for launch, fuel %1 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascent, %1 percent of the way to orbit, tilt %2 degrees, fuel %3 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit %1 kilometres, climbing %2 metres per second, held %3 seconds, fuel %4 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit %1 kilometres, sinking %2 metres per second, held %3 seconds, fuel %4 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height %1 metres, down %2, %3 metres right of the pad, fuel %4 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height %1 metres, down %2, %3 metres left of the pad, fuel %4 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mission lost. R flies again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mission complete. R flies again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lift-off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassPlots</name>
    <message>
        <source>No results yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grades per mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design score against final score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>design score (dot size: how many teams)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 flown, %3 landed, mean score %4</source>
        <extracomment>A design&apos;s bar: %1 is the design&apos;s name, %2 how often it flew, %3 how often it landed, %4 its mean final score.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most flown designs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 A, %3 B, %4 C, %5 D.</source>
        <extracomment>A mission&apos;s grades: %1 is the mission, %2 to %5 how many teams got each grade.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 results.</source>
        <extracomment>%1 is how many results, written with the class&apos;s digit grouping.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Most flown: %1 (%2 times).</source>
        <extracomment>%1 is a design, %2 how many times it flew.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassResultsCli</name>
    <message>
        <source>orbivane: skipped %1: %2</source>
        <extracomment>%1 is a file of the results folder, %2 why it was not read. Keep orbivane.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orbivane: cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason. Keep orbivane.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n results to %1.</source>
        <extracomment>%n is how many results, %1 the file written.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n results to %1; some files were skipped (see above).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 (see &apos;%2&apos;)</source>
        <extracomment>A wrong command line: %1 says what is wrong, %2 is the command that shows the help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the game without sound, whatever the settings say</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the game with audio guidance: the flights&apos; tones and
spoken callouts (Ctrl+M turns all sound on and off)</source>
        <extracomment>Ctrl+M is a key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speak the language CODE (such as de or pt_BR) instead of the
one the system&apos;s settings ask for</source>
        <extracomment>CODE stands for a language code; keep &quot;de&quot; and &quot;pt_BR&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check that every picture and part file is found and can be
read; print one line for each file that cannot, then exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the game with DIR as the class results folder
(instead of the folder the settings give, if any)</source>
        <extracomment>DIR stands for a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the game with NAME as the team name</source>
        <extracomment>NAME stands for the team&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the class results saved in DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the results saved in DIR to FILE.csv and exit</source>
        <extracomment>DIR stands for a folder, FILE.csv for the file written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is what was typed, as a terminal can show it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs two values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a language code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not go with the options before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: orbivane [OPTION]
Design a Moon rocket, launch it and land it on the Moon.
Without an option the game starts.</source>
        <extracomment>The help&apos;s opening lines. Keep &quot;orbivane&quot;; no line longer than 80 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class results (see the README&apos;s &quot;For teachers&quot;):</source>
        <extracomment>Keep the quoted title: it is the README&apos;s own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 when all is well; 1 when --check finds a missing or broken file,
when --export-results cannot read DIR or write FILE.csv, when the output cannot be
written, or without a graphical display; 2 for a wrong option.</source>
        <extracomment>The help&apos;s last lines. Keep the options as they are; no line longer than 80 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;; the game speaks %2</source>
        <extracomment>%1 is the code asked for, %2 the list of codes the game has, such as: en, de, fr</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link that loops back on itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to a file, which is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to %1, which is missing</source>
        <extracomment>%1 is the path the link points to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not readable (%1)</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Landing</name>
    <message>
        <source>%1 m/s down, the limit is %2 m/s</source>
        <extracomment>m/s is metres per second.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m/s sideways, the limit is %2 m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m from the pad, the limit is %2 m</source>
        <extracomment>m is metres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchFlight</name>
    <message>
        <source>The rocket&apos;s launch mass must be above 0 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rocket&apos;s launch mass must be at most a billion tonnes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rocket&apos;s thrust must be at least 0 N and at most a million times its weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rocket&apos;s fuel tank and fuel consumption rate must not be below 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchPresenter</name>
    <message>
        <source>ready</source>
        <extracomment>The launch&apos;s state, after &quot;Flight:&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The launch&apos;s state, after &quot;Flight:&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ascending</source>
        <extracomment>The launch&apos;s state, after &quot;Flight:&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No liftoff: thrust too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine cut-off: out of fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSION LOST: the rocket fell back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booster separation: on the way to orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, countdown %1</source>
        <extracomment>Part of the launch scene&apos;s description for screen readers; %1 is the seconds left or &quot;LIFTOFF!&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, fast-forward x%1</source>
        <extracomment>Part of the launch scene&apos;s description for screen readers; %1 is how many times faster.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not loaded</source>
        <extracomment>The fuel in the launch scene&apos;s description for screen readers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gal</source>
        <extracomment>The fuel in the launch scene&apos;s description for screen readers; gal is US gallons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance up: %1 ft</source>
        <extracomment>A reading in the launch panel; %1 is the altitude in feet (ft). Keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: %1 m/s</source>
        <extracomment>A reading in the launch panel; %1 is the speed in metres per second. Keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net accel: %1 m/s^2</source>
        <extracomment>A reading in the launch panel: the acceleration that thrust minus weight gives, in m/s². Keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass %1 t  |  Thrust %2 kN  |  Weight %3 kN  |  T/W %4  |  Boosters separate at %5 ft</source>
        <extracomment>The launch panel&apos;s help line, one line of about 100 characters: %1 mass in tonnes, %2 thrust and %3 weight in kilonewtons, %4 thrust-to-weight, %5 the booster separation altitude in feet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel: not loaded</source>
        <extracomment>Over the fuel gauge, at most as wide as the gauge (about 30 characters).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel: %1 / %2 US gal</source>
        <extracomment>Over the fuel gauge, at most as wide as the gauge: %1 gallons left of %2 (US gallons).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust must exceed rocket weight (mass x 9.81 N) to lift off. No drag model.</source>
        <extracomment>The launch panel&apos;s help line before a design is loaded, one line of about 100 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight: %1</source>
        <extracomment>The launch&apos;s status beside the title; %1 is ready, paused or ascending.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Reset&apos;s and Back&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Reset&apos;s and Back&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Reset&apos;s and Back&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIFTOFF!</source>
        <extracomment>Large, in the middle of the launch scene, when the countdown reaches zero; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight status: %1%2, altitude %3 ft, speed %4 m/s, fuel %5%6</source>
        <extracomment>The launch scene described for screen readers: %1 the state, %2 the countdown part or nothing, %3 the altitude in feet, %4 the speed, %5 the fuel, %6 the fast-forward part or nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MissionCatalogue</name>
    <message>
        <source>Lunar Science Orbiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low lunar orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map the Moon&apos;s surface and search for water ice from a low polar orbit. The orbiter is heavy, and the long trip needs a big fuel tank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NASA Lunar Reconnaissance Orbiter (LRO), launched 2009, still mapping the Moon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargo Lander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunar south pole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deliver supplies for a future Moon base near the south pole. Only a large ship can carry the cargo, and it needs a lot of thrust to leave the pad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NASA Commercial Lunar Payload Services (CLPS) and Artemis cargo landers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CubeSat Pathfinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunar orbit (test flight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fly a small, cheap test satellite to prove the orbit that future crews will use. Small payload, tight budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NASA CAPSTONE CubeSat, launched 2022 to test the Gateway near-rectilinear halo orbit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MissionReport</name>
    <message>
        <source>- [RED] %1</source>
        <extracomment>The tag of a piece of advice from a finding that blocked the launch.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- [AMBER] %1</source>
        <extracomment>The tag of a piece of advice from a finding that warned.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ [GREEN] %1</source>
        <extracomment>The tag of a piece of advice from a finding that praised.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thrust could not be judged: check the part data files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too little thrust: the rocket cannot leave the pad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too little thrust: a sluggish climb wastes fuel fighting gravity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too much thrust: extra boosters cost money and add mass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your thrust-to-weight was in the efficient range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over budget: a cheaper ship or fewer boosters are needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little budget reserve. A cheaper ship or fewer boosters would have scored more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You kept a real budget reserve. Agencies cancel missions that overrun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough fuel for the trip: choose a ship with a bigger tank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thin fuel margin left little room for landing corrections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The big fuel margin made the landing forgiving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight: the lunar phase was not completed (0 / %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight: landed safely with %1% fuel left (%2 / %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight: the landing failed (0 / %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No points lost: a perfect mission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The design and the flight lost %n points each.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The flight cost the most points: %n lost in the flight, %1 in the design.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The design cost the most points: %n lost in the design, %1 in the flight.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>WHY: THE DESIGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  The board had no finding on budget, thrust or fuel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The orbit was lost: follow the hint bar to the purple ring and hold it there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The autopilot was flying: switch it on (M) high up, with fuel left to brake.</source>
        <extracomment>M is the key that switches the autopilot; keep the letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Landing: approach slower than %1 m/s and stay over the pad. Try AUTO mode (M) to watch how the autopilot brakes.</source>
        <extracomment>AUTO is the landing mode&apos;s name on the screen, M the key that switches it; keep both.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Your design was good: try the landing again, not a new design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Landed by the autopilot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Landed by hand at %1 m/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Each %1% of fuel left at touchdown earns a point: save fuel for the landing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHY: THE FLIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>- Fly the Moon flight to its end: a landing earns %n points and up to %1 more for fuel left.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A - Mission of the decade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B - Solid success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C - Success with lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D - Back to the drawing board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSION REPORT - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final score: %1 / %2   Grade: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design (budget, thrust, fuel): %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real mission like yours: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again: fly the same design and land it with fuel to spare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again: there is more than one good design for every mission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Crash: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoonFlightModel</name>
    <message>
        <source>READY FOR LAUNCH</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCENT</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORBIT CAPTURED</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STABILIZE ORBIT</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO LANDING</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANUAL LANDING</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSION COMPLETE</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSION LOST</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOLD SPACE TO CLIMB (2.5% FUEL/SEC)  |  A / D TO STEER</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; SPACE, A and D are keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORBIT LOCKED  |  LANDING STARTS AUTOMATICALLY</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UP + DOWN CANCEL OUT  |  NO THRUST OR FUEL USED</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; UP and DOWN are arrow keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO LANDING  |  AUTOPILOT GUIDES TO PAD  |  PRESS M FOR MANUAL</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; M is the key, keep the letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANUAL  |  SPACE BRAKES AGAINST GRAVITY  |  A / D STEER  |  M = AUTO</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; SPACE, A, D and M are keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the facts a screen reader hears about the Moon flight: %1 those so far, %2 the next one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight status: %1</source>
        <extracomment>Said by screen readers; %1 is the stage&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altitude %1 m</source>
        <extracomment>Said by screen readers; %1 is the height in metres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altitude %1 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fuel %1 %</source>
        <extracomment>Said by screen readers; %1 is the fuel left in percent of a full tank.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not counting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave the flight? ESC or ENTER leaves, any other key flies on</source>
        <extracomment>Said by screen readers; ESC and ENTER are keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused: press P to resume</source>
        <extracomment>Said by screen readers; P is the key, keep the letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoonFrame</name>
    <message>
        <source>MISSION CONTROL  /  01</source>
        <extracomment>Under the game&apos;s name, 9 points, at most about 30 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLIGHT STATUS</source>
        <extracomment>The status panel&apos;s heading, 9 points, at most about 30 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSION  /  MOON</source>
        <extracomment>The mission&apos;s route, top right, in a column of 220 pixels: its heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01  LAUNCH  &gt;  02  MOON ORBIT</source>
        <extracomment>The mission&apos;s route, top right, in a column of 220 pixels: its first two steps.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>03  LANDING</source>
        <extracomment>The mission&apos;s route, top right, in a column of 220 pixels: its last step.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALTITUDE   %1 m</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the height in metres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERTICAL   %1 m/s</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the downward speed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HORIZONTAL %1 m/s</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the sideways speed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE: AUTO  (M TO SWITCH)</source>
        <extracomment>The landing mode in the status panel, at most about 30 characters; M is the key, keep the letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE: MANUAL  (M TO SWITCH)</source>
        <extracomment>The landing mode in the status panel, at most about 30 characters; M is the key, keep the letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALTITUDE   %1 km</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the height in kilometres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLIMB      %1 km/s</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the climb rate.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALT   %1 km / TARGET %2</source>
        <extracomment>A reading in the orbit&apos;s status panel, at most about 32 characters: %1 the altitude, %2 the target, in km.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RADIAL SPEED %1 m/s</source>
        <extracomment>A reading in the orbit&apos;s status panel, at most about 32 characters; %1 is the speed outwards.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORBIT LOCKED - LANDING NEXT</source>
        <extracomment>In the orbit&apos;s status panel, at most about 32 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOCK STABILITY  %1 / %2 s</source>
        <extracomment>In the orbit&apos;s status panel, at most about 32 characters: %1 the seconds held, %2 the seconds needed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT COUNTING: %1</source>
        <extracomment>In the orbit&apos;s status panel, 8 points, at most about 40 characters; %1 says what is missing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUEL REMAINING   %1%</source>
        <extracomment>Over the fuel bar; %1 is the fuel left in percent of a full tank.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANDING ZONE</source>
        <extracomment>Under the landing pad, 8 points, about 100 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISTANCE TO PAD  %1 m</source>
        <extracomment>Over the landing site, at most about 30 characters; %1 is the distance in metres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUCCESSFUL LANDING</source>
        <extracomment>The end box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchdown! ENTER: %1   R: fly again</source>
        <extracomment>The end box; ENTER and R are keys, %1 is what ENTER does (close, or open the mission report).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <extracomment>What ENTER does in the end box of a practice flight.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mission report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORBIT LOST</source>
        <extracomment>The end box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left the %1-%2 km orbit. ENTER: %3   R: retry</source>
        <extracomment>The end box: %1 and %2 the safe orbit&apos;s lowest and highest altitude in km, %3 what ENTER does.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER: %1   R: retry</source>
        <extracomment>The end box; ENTER and R are keys, %1 is what ENTER does (close, or open the report).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSION FAILED</source>
        <extracomment>The end box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEAVE THE FLIGHT?</source>
        <extracomment>The box ESC opens during the flight: its title, 24 points, at most about 25 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC or ENTER: leave   any other key: fly on</source>
        <extracomment>The box ESC opens during the flight; ESC and ENTER are keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAUSED</source>
        <extracomment>The pause box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flight is on hold.   P: resume   ESC: leave</source>
        <extracomment>The pause box; P and ESC are keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A line of the end box after a crash; %1 is a landing limit the touchdown broke, with its figures.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too hard or off the pad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOW TO PLAY</source>
        <extracomment>The help box&apos;s title, 22 points.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1  LAUNCH</source>
        <extracomment>A heading of the help box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPACE</source>
        <extracomment>A key&apos;s name on a key cap of 58 pixels, 9 points: at most about 7 capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold to launch. Release when orbit begins.</source>
        <extracomment>A line of the help box, beside the SPACE key cap: at most about 65 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2  STAY IN MOON ORBIT</source>
        <extracomment>A heading of the help box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UP</source>
        <extracomment>A key&apos;s name (the up arrow) on a key cap of 58 pixels, 9 points: at most about 7 capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWN</source>
        <extracomment>A key&apos;s name (the down arrow) on a key cap of 58 pixels, 9 points: at most about 7 capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap to target %1 km. Safe range: %2-%3 km.</source>
        <extracomment>A line of the help box beside two key caps, at most about 55 characters: %1 the target altitude, %2 and %3 the safe range&apos;s lowest and highest altitude, in km.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climbing too fast? Tap DOWN. Falling? Tap UP.</source>
        <extracomment>A line of the help box, at most about 65 characters; UP and DOWN are arrow keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the purple orbit steady for %1 seconds.</source>
        <extracomment>A line of the help box, at most about 65 characters; %1 is a number of seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap UP or DOWN alone (%1% fuel/sec); pressing both cancels for free.</source>
        <extracomment>A line of the help box, at most about 65 characters; %1 is the fuel a held key burns, in percent a second.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3  CHOOSE YOUR LANDING MODE</source>
        <extracomment>A heading of the help box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The key that switches the landing mode, on a key cap; keep the letter M.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During landing, press to switch between AUTO and MANUAL.</source>
        <extracomment>A line of the help box, at most about 65 characters; AUTO and MANUAL are the landing modes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO: autopilot guides to the pad and manages braking.</source>
        <extracomment>A line of the help box, at most about 75 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANUAL: SPACE brakes against gravity; A / D or arrows steer.</source>
        <extracomment>A line of the help box, at most about 75 characters; SPACE, A and D are keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land on the pad below %1 m/s down and %2 m/s sideways.</source>
        <extracomment>A line of the help box, at most about 75 characters: %1 the highest speed down, %2 sideways, in m/s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R  RESTART</source>
        <extracomment>The help box&apos;s foot, left half; R is the key, keep the letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A smooth landing beats a fast one.</source>
        <extracomment>The help box&apos;s foot, right half: at most about 40 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoonLayout</name>
    <message>
        <source>UP: RAISE ALTITUDE     DOWN: LOWER ALTITUDE     HOLD PURPLE TRACK</source>
        <extracomment>Under the Moon&apos;s orbit, one line of at most about 80 characters; UP and DOWN are arrow keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOON ORBIT CAPTURED  /  STARTING LANDING</source>
        <extracomment>Under the Moon&apos;s orbit once it is captured, one line of at most about 60 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOON ORBIT  /  TARGET %1 KM</source>
        <extracomment>Just below the Moon in orbit, at most about 35 characters; %1 is the target altitude in km.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>orbivane needs a graphical display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed in a terminal; keep orbivane, DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrbitGuide</name>
    <message>
        <source>%1% FUEL/SEC WHILE HELD</source>
        <extracomment>The end of an orbit hint: what holding UP or DOWN costs; %1 is a percentage of a full tank.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEAR TARGET  |  RELEASE KEYS AND LET THE ROCKET SETTLE</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; &quot;|&quot; separates its parts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON COURSE  |  RELEASE KEYS AND COAST UP TO %1 KM</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is the target altitude in km.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON COURSE  |  RELEASE KEYS AND COAST DOWN TO %1 KM</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is the target altitude in km.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOLD STEADY  |  INSIDE THE LOCK WINDOW  |  KEEP THE KEYS RELEASED</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; &quot;|&quot; separates its parts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BELOW TARGET  |  TAP UP TO RAISE ORBIT  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FALLING  |  TAP UP TO SLOW  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABOVE TARGET  |  TAP DOWN TO LOWER ORBIT  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLIMBING  |  TAP DOWN TO SLOW  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOCK: within %1 km of %2 km and under %3 m/s</source>
        <extracomment>In the orbit&apos;s status panel (8 points, about 40 characters at most) and said by screen readers: %1 the tolerance and %2 the target altitude in km, %3 the highest radial speed in m/s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT WITHIN %1 km, OVER %2 m/s</source>
        <extracomment>Why the orbit lock does not count, after &quot;NOT COUNTING:&quot; (8 points, about 30 characters at most): %1 the tolerance in km, %2 the highest radial speed in m/s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT WITHIN %1 km</source>
        <extracomment>Why the orbit lock does not count, after &quot;NOT COUNTING:&quot;; %1 is the tolerance in km.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVER %1 m/s</source>
        <extracomment>Why the orbit lock does not count, after &quot;NOT COUNTING:&quot;; %1 is the highest radial speed in m/s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>the name</source>
        <extracomment>The fields of a part file, as a fault names them: &quot;the mass &quot;16 tonnes&quot; is not a number.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it gives no name (a line such as %1 is needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it gives no mass (a line such as %1 is needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t or kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the payload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it gives no payload (a line such as %1 is needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fuel tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it gives no fuel tank (a line such as %1 is needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the thrust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it gives no thrust (a line such as %1 is needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N or kN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the burn rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it gives no burn rate (a line such as %1 is needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it gives no cost (a line such as %1 is needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a comma that does not group thousands (decimals take a point)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a sign; a part file gives every figure without one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is written with an exponent; write the number out in full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds more than one number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is in a unit the game does not know here; write %1</source>
        <extracomment>%1 names the units the field may take, such as &quot;t or kg&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3.</source>
        <extracomment>%1 is a field such as &quot;the mass&quot;, %2 its value as the file writes it, %3 what is wrong with it, such as &quot;is not a number&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is out of range: %1 of a part is %3.</source>
        <extracomment>%1 is a field such as &quot;the mass&quot;, %2 its value as the file writes it, %3 the limit, such as &quot;at most 10,000 t&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is longer than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line holds a figure of more than %1 digits, too long to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given a second time (first on line %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 KB; a part file is a few lines of text.</source>
        <extracomment>KB is kilobytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line&apos;s number in the part file, %2 what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part data file %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1.</source>
        <extracomment>%1 is what the path is instead of a readable file, such as &quot;a folder, not a file&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part data file %1 cannot be used: %2</source>
        <extracomment>%1 is the part file&apos;s path, %2 why it cannot be used.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it gives no mass above 0 (a line such as &quot;Mass: 21,000 kg&quot; is needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it gives no cost above 0 (a line such as &quot;Cost: $25,000,000&quot; is needed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it gives no mass and no cost above 0 (lines such as &quot;Mass: 21,000 kg&quot; and &quot;Cost: $25,000,000&quot; are needed).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartSheet</name>
    <message>
        <source>Space-ship</source>
        <extracomment>The caption of a hull&apos;s name on its data sheet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thruster</source>
        <extracomment>The caption of a booster&apos;s name on its data sheet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structural mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum payload mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel tank</source>
        <extracomment>How much fuel the hull&apos;s tank holds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>A booster&apos;s mass.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel consumption rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>The price of the part.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a part&apos;s data sheet: %1 is its caption (Mass, Cost, ...), %2 its value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Time (s)</source>
        <extracomment>The time axis of a chart; s is seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No launch was recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon flight did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch: altitude and speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <extracomment>ft is feet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <extracomment>m/s is metres per second.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel (%1)</source>
        <extracomment>The fuel axis; %1 is its unit (US gal or %).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon flight: altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude (km)</source>
        <extracomment>km is kilometres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>safe %1-%2 km</source>
        <extracomment>The band of safe orbit heights: %1 and %2 are its lowest and highest kilometres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>target %1 km</source>
        <extracomment>The target orbit height in kilometres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landing: descent speed over height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height above the pad (m)</source>
        <extracomment>m is metres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descent speed (m/s)</source>
        <extracomment>m/s is metres per second.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The landing was not reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 m/s</source>
        <extracomment>The touchdown&apos;s mark: %1 is Touchdown or Crash, %2 the descent speed in metres per second.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit %1 m/s</source>
        <extracomment>The highest safe touchdown speed in metres per second.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lift-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut-off</source>
        <extracomment>The engines stopped.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fall-back</source>
        <extracomment>The rocket fell back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separation</source>
        <extracomment>The boosters separated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The orbit began.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured</source>
        <extracomment>The orbit was captured.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The automatic landing mode was chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>The manual landing mode was chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch: fuel</source>
        <extracomment>The title of the chart of the fuel left during the launch.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US gal</source>
        <extracomment>US gal is US gallons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon flight: fuel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep (*.pdf) as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <extracomment>A file type in the save dialog; keep (*.png) as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <extracomment>Why a report could not be saved: %1 and %2 are numbers of bytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultFolder</name>
    <message>
        <source>too large to be a class result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultJson</name>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <extracomment>%1 is the field&apos;s name in the file, as the file spells it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is not what it should be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the flight trace&apos;s columns differ in length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not readable as JSON (%1)</source>
        <extracomment>%1 is the JSON reader&apos;s own reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an Orbivane class result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a class result of version %1; this Orbivane reads version %2</source>
        <extracomment>%1 and %2 are the file format&apos;s version numbers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <extracomment>%1 is what is wrong, such as: the field &quot;team&quot; is missing</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultWriter</name>
    <message>
        <source>the results folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your class result was not saved: %1.</source>
        <extracomment>%1 is the reason, such as: the results folder /srv/class does not exist</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewBoard</name>
    <message>
        <source>Thrust-to-weight cannot be judged: a mass or thrust in the part data files is too large to compute with. Check the part data files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust-to-weight %1: the rocket weighs more than its engines can lift, so it will not leave the pad. Add boosters or choose stronger thrusters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust-to-weight %1 is below %2: the rocket climbs so slowly that gravity eats the fuel (&quot;gravity losses&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payload too heavy: %1 carries at most %2 t, the mission needs %3 t. Choose a bigger ship.</source>
        <extracomment>%1 is the name of a space-ship part, %2 and %3 are masses in tonnes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over budget by %1. Cheaper parts or fewer boosters are needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough fuel to reach the Moon: tank %1 gal, trip needs %2 gal. Choose a ship with a bigger tank.</source>
        <extracomment>gal is the unit of fuel, US gallons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burn time cannot be judged: the fuel tank or fuel consumption rate in the part data files is too large or too small to compute with. Check the part data files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust-to-weight %1 is very high: strong g-forces shake the payload, and you paid for thrust you do not need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less than %1% of the budget is left as a reserve. Real projects keep 10-30% for surprises.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel margin only %1%: the Moon landing will start with a low tank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ship is almost full: no room for extra instruments if the science team asks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust-to-weight in the %1-%2 sweet spot used by real launch vehicles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy budget reserve (%1% or more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comfortable fuel margin for the landing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSION: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-world match: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESIGN: %1 + %2 x %3</source>
        <extracomment>%1 is the space-ship part&apos;s name, %2 the number of boosters, %3 the thruster part&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Budget    %1 of %2  (left %3)</source>
        <extracomment>The figures after the words line up in a column: keep each word padded to the same width.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Mass      %1 t at lift-off (payload %2 t)</source>
        <extracomment>t is tonnes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Thrust    %1 kN vs weight %2 kN</source>
        <extracomment>kN is kilonewtons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  T/W ratio %1  (needs %2 or more)</source>
        <extracomment>T/W is the thrust-to-weight ratio.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Fuel      %1 gal, margin %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Burn time %1 s with all engines</source>
        <extracomment>s is seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVIEW BOARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  GO - no blocking findings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  [RED] %1</source>
        <extracomment>The tag of a finding that blocks the launch.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  [AMBER] %1</source>
        <extracomment>The tag of a finding that warns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  [GREEN] %1</source>
        <extracomment>The tag of a finding that praises.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design score: %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press LAUNCH when the whole team agrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix the RED findings before launch.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShippedParts</name>
    <message>
        <source>SMALL SCOUT HULL - SPEC SHEET</source>
        <extracomment>The heading of a hull&apos;s data sheet, in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Scout Hull</source>
        <extracomment>A space-ship hull&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A light, cheap hull for small satellites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIUM EXPLORER HULL - SPEC SHEET</source>
        <extracomment>The heading of a hull&apos;s data sheet, in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Explorer Hull</source>
        <extracomment>A space-ship hull&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room for a science orbiter and a long trip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LARGE HEAVY-LIFT HULL - SPEC SHEET</source>
        <extracomment>The heading of a hull&apos;s data sheet, in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Heavy-Lift Hull</source>
        <extracomment>A space-ship hull&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carries heavy cargo, but it is heavy itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIGHT BOOSTER - SPEC SHEET</source>
        <extracomment>The heading of a booster&apos;s data sheet, in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Booster</source>
        <extracomment>A booster&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small and cheap; use several for a heavy rocket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TWIN-CHAMBER BOOSTER - SPEC SHEET</source>
        <extracomment>The heading of a booster&apos;s data sheet, in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twin-Chamber Booster</source>
        <extracomment>A booster&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two combustion chambers give three times the push of the light booster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEAVY LIFT BOOSTER - SPEC SHEET</source>
        <extracomment>The heading of a booster&apos;s data sheet, in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Lift Booster</source>
        <extracomment>A booster&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strongest push, and the thirstiest.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TClassTableModel</name>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>landed</source>
        <extracomment>How a mission ended, in the class table; the saved files keep the English word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + %2 x %3</source>
        <extracomment>A design in the class results: %1 is the hull, %2 how many boosters, %3 the boosters&apos; name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFlightPlotsView</name>
    <message>
        <source>%1 at %2 s, %3 m/s down, %4 m/s sideways</source>
        <extracomment>A flight&apos;s end for a screen reader: %1 is the event, %2 the time in seconds (s), %3 and %4 the speeds down and sideways in metres per second.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 s</source>
        <extracomment>A flight&apos;s milestone for a screen reader: %1 is the event, %2 the time in seconds (s).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not flown.</source>
        <extracomment>%1 is the flight: Launch or Moon flight.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the flight: Launch or Moon flight; %2 its milestones, one after another.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no milestones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon flight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Orbivane | Mission Control</source>
        <extracomment>The window&apos;s title; Orbivane is the game&apos;s name and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon flight mission control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game images were not found: %1 is not in %2.</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the folders searched for it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game images were not found: %1 is %2.</source>
        <extracomment>%1 is a picture&apos;s path, %2 what is wrong with the file (such as &quot;a folder, not a file&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game images were not found: %1 cannot be read (it is damaged or cut short).</source>
        <extracomment>%1 is a picture&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected rocket image was not found: %1</source>
        <extracomment>%1 is the picture&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportForm</name>
    <message>
        <source>Orbivane | Mission Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mission report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <extracomment>S is its Alt key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <extracomment>P is its Alt key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane report - %1 - %2.pdf</source>
        <extracomment>A file name: %1 is the mission, %2 the date (yyyy-mm-dd).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane report - %1 - %2 - %3.pdf</source>
        <extracomment>A file name: %1 is the team, %2 the mission, %3 the date (yyyy-mm-dd).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane report - %1</source>
        <extracomment>%1 is the mission&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The title of a message box that says the report could not be saved or printed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSoundControls</name>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M turns sound on and off in every window</source>
        <extracomment>Ctrl+M is the key; M alone is the landing mode key in the Moon flight.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio guidance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tones and spoken callouts to fly by ear; S speaks the status</source>
        <extracomment>S is the key that speaks the flight&apos;s status.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTeamNameBox</name>
    <message>
        <source>Your team has no name yet.
Type it in the TEAM NAME box: the class results are saved under it.</source>
        <extracomment>TEAM NAME is the box&apos;s label above the review board.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEAM &amp;NAME  (for the class results)</source>
        <extracomment>N is its Alt key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required before launch. A made-up name is fine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A made-up name is fine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVerdictStrip</name>
    <message numerus="yes">
        <source>%n RED</source>
        <extracomment>A chip above the review board, kept short: the number of RED findings.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n AMBER</source>
        <extracomment>A chip above the review board, kept short: the number of AMBER findings.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n GREEN</source>
        <extracomment>A chip above the review board, kept short: the number of GREEN findings.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n RED finding</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n RED findings</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n AMBER finding</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n AMBER findings</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n GREEN finding</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n GREEN findings</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>GO</source>
        <extracomment>The review board&apos;s verdict on a chip, kept short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO-GO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <extracomment>%1 is GO or NO-GO.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design score %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmClassResults</name>
    <message>
        <source>Export class results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane | Class results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by team, mission, design, outcome or grade</source>
        <extracomment>The filter looks through every column of the table.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export summary &amp;PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n results in %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it was not read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane | Mission Report | %1</source>
        <extracomment>%1 is the team&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane class results - %1.%2</source>
        <extracomment>The file name offered for an export: %1 is the date, %2 the file&apos;s ending (csv, pdf).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summary could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane class results, %1</source>
        <extracomment>The summary page&apos;s title; %1 is the date.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane class results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmGame</name>
    <message>
        <source>Missing picture: %1</source>
        <extracomment>%1 is the picture file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable picture: %1 (%2)</source>
        <extracomment>%1 is the picture file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The review board says NO-GO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix the [RED] findings in the review panel first:</source>
        <extracomment>[RED] is the tag of the review board&apos;s blocking findings, as the board writes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: every mission has more than one design that works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every role has signed off.
Each player ticks their role in the TEAM GO / NO-GO list when they agree with the design.</source>
        <extracomment>TEAM GO / NO-GO names the sign-off list under the review board.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocket hull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with %2 %3s</source>
        <extracomment>The rocket&apos;s picture: %1 is the hull&apos;s name, %2 the number of boosters, %3 the booster&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A booster&apos;s picture; %1 is the booster&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer left %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer right %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing file: %1</source>
        <extracomment>%1 is the part file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSION DIRECTOR: %1 - %2</source>
        <extracomment>%1 is the mission&apos;s name, %2 where it goes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget cap $%1 million. Payload %2 t. Fuel needed for the trip: %3 US gallons.</source>
        <extracomment>%1 is the budget in millions of dollars, %2 the payload in tonnes (t), %3 the fuel in US gallons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every choice is a trade: watch the review board on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;LAUNCH</source>
        <extracomment>The launch button of a design the review board accepts; L is its Alt key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO-GO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the Assets folder next to the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mission Lead - budget and schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacecraft Engineer - mass and thrust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Science Lead - payload and objective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight &amp; Comms Lead - fuel and landing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane | Mission Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocket Build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building site with a crane under a blue sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane title logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Base</source>
        <extracomment>Shows the space-ship hulls; B is its Alt key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Thrusters</source>
        <extracomment>Shows the booster types; T is its Alt key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part data sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mission director&apos;s brief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Moon Mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. MISSION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. BOOSTERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREW</source>
        <extracomment>The number of players, above its list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship and thrusters: Base / Thrusters and &lt; &gt; on the left.</source>
        <extracomment>Base, Thrusters, &lt; and &gt; are the buttons of the build page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. REVIEW BOARD  (live)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. TEAM GO / NO-GO  (each role signs off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 boosters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 boosters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 player (solo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (%2 t, cap $%3 M)</source>
        <extracomment>%1 is the mission&apos;s name, %2 its payload in tonnes (t), %3 its budget cap in millions of dollars.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <extracomment>%1 is the player&apos;s number, %2 the role they sign off for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;rief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmLaunch</name>
    <message>
        <source>Rocket image file could not be read: %1. Reinstall the Assets folder next to the program.</source>
        <extracomment>%1 is the picture&apos;s path inside the program&apos;s folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane | Launch</source>
        <extracomment>The window&apos;s title; Orbivane is the game&apos;s name and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORBIVANE | LAUNCH</source>
        <extracomment>The panel&apos;s title, large capitals; the flight&apos;s status follows it on the same line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Start&apos;s, Pause&apos;s, Resume&apos;s and Back&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back to design</source>
        <extracomment>A button of 200 pixels; &amp; marks the Alt letter, which must differ from Start&apos;s, Pause&apos;s, Resume&apos;s and Reset&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fast x%1</source>
        <extracomment>A button of 110 pixels over the scene; %1 is how many times faster. &amp; marks the Alt letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast-forward x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs the climb at four times the speed. Key: F</source>
        <extracomment>F is the key that switches fast-forward; keep the letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit reached: &amp;continue to the Moon &gt;</source>
        <extracomment>A button of 330 pixels over the scene; &amp; marks the Alt letter, which must differ from the others&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit reached: continue to the Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocket image file not found: %1. Keep the Assets folder next to the program.</source>
        <extracomment>%1 is the picture&apos;s path inside the program&apos;s folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmStart</name>
    <message>
        <source>A rocket on its launch pad at dusk, the full Moon rising</source>
        <extracomment>The start screen&apos;s picture, for a screen reader.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbivane title logo</source>
        <extracomment>For a screen reader; &quot;Orbivane&quot; is the game&apos;s name and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Class results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Names the list of languages the game speaks; the letter after &amp; is its Alt key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of every window; System default follows the computer&apos;s settings</source>
        <extracomment>&quot;System default&quot; as the list&apos;s first entry says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language list: the language the computer is set to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
