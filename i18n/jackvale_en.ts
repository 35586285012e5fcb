<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Advice</name>
    <message numerus="yes">
        <source>%n cent</source>
        <translation>
            <numerusform>%n cent</numerusform>
            <numerusform>%n cent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cents</source>
        <translation>
            <numerusform>%n cents</numerusform>
            <numerusform>%n cents</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Bankroll</name>
    <message numerus="yes">
        <source>Bankroll, %1 dollars</source>
        <translation>
            <numerusform>Bankroll, %1 dollars</numerusform>
            <numerusform>Bankroll, %1 dollars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bankroll is full at %1 dollars. %2 dollars of this win were not paid.</source>
        <translation>
            <numerusform>The bankroll is full at %1 dollars. %2 dollars of this win were not paid.</numerusform>
            <numerusform>The bankroll is full at %1 dollars. %2 dollars of this win were not paid.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChipRack</name>
    <message numerus="yes">
        <source>White chip, %1 dollars</source>
        <translation>
            <numerusform>White chip, %1 dollars</numerusform>
            <numerusform>White chip, %1 dollars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Red chip, %1 dollars</source>
        <translation>
            <numerusform>Red chip, %1 dollars</numerusform>
            <numerusform>Red chip, %1 dollars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blue chip, %1 dollars</source>
        <translation>
            <numerusform>Blue chip, %1 dollars</numerusform>
            <numerusform>Blue chip, %1 dollars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PokerHand</name>
    <message numerus="yes">
        <source>%1 You Win%2 Dollars!</source>
        <extracomment>%1 is the hand (&quot;Full House!&quot;), %2 the win with its leading blank (&quot; 200&quot;).</extracomment>
        <translation>
            <numerusform>%1 You Win%2 Dollars!</numerusform>
            <numerusform>%1 You Win%2 Dollars!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouletteSettlement</name>
    <message numerus="yes">
        <source>%1, a Winner! You Win%2 Dollars!</source>
        <extracomment>%1 is the number, %2 the win, each with its leading blank (&quot; 17&quot;, &quot; 360&quot;).</extracomment>
        <translation>
            <numerusform>%1, a Winner! You Win%2 Dollars!</numerusform>
            <numerusform>%1, a Winner! You Win%2 Dollars!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SlotOutcome</name>
    <message numerus="yes">
        <source>%1 You Win%2 Dollars!</source>
        <extracomment>%1 is the winning row (&quot;Three Bars!&quot;), %2 the win with its leading blank (&quot; 500&quot;).</extracomment>
        <translation>
            <numerusform>%1 You Win%2 Dollars!</numerusform>
            <numerusform>%1 You Win%2 Dollars!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WagerArea</name>
    <message numerus="yes">
        <source>%1, %2 dollars</source>
        <translation>
            <numerusform>%1, %2 dollars</numerusform>
            <numerusform>%1, %2 dollars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>jkv::ChipStack</name>
    <message numerus="yes">
        <source>White chips, %1 dollars, %n left</source>
        <translation>
            <numerusform>White chips, %1 dollars, %n left</numerusform>
            <numerusform>White chips, %1 dollars, %n left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Red chips, %1 dollars, %n left</source>
        <translation>
            <numerusform>Red chips, %1 dollars, %n left</numerusform>
            <numerusform>Red chips, %1 dollars, %n left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blue chips, %1 dollars, %n left</source>
        <translation>
            <numerusform>Blue chips, %1 dollars, %n left</numerusform>
            <numerusform>Blue chips, %1 dollars, %n left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>jkv::blackjack::BlackjackWindow</name>
    <message numerus="yes">
        <source>Insurance, %1 dollars</source>
        <translation>
            <numerusform>Insurance, %1 dollars</numerusform>
            <numerusform>Insurance, %1 dollars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>jkv::roulette::RouletteWindow</name>
    <message numerus="yes">
        <source>%1 dollars</source>
        <translation>
            <numerusform>%1 dollars</numerusform>
            <numerusform>%1 dollars</numerusform>
        </translation>
    </message>
</context>
</TS>
